// Owns a Win32 file handle. Windows only.
#pragma once

#include <string>
#include <windows.h>

namespace platform::detail {

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (valid())
            CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    void reset(HANDLE h)
    {
        if (valid())
            CloseHandle(h_);
        h_ = h;
    }
    // Closes now and reports whether that worked (a late write error shows up here).
    bool close()
    {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

// The "\\?\" form of a path: its full path, which the W functions take up to 32767
// characters long whatever the system's long-path setting. Unchanged when it cannot be made
// (the call itself then says why) or names a device.
inline std::wstring ExtendedPath(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\", 0) == 0 || path.rfind(L"\\\\.\\", 0) == 0)
        return path;
    DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return path;
    std::wstring full(n, L'\0');
    n = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n == 0 || n >= full.size())
        return path;
    full.resize(n);
    if (full.rfind(L"\\\\.\\", 0) == 0 || full.rfind(L"\\\\?\\", 0) == 0)
        return full;
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// Paths from this length on take the "\\?\" form: a folder of the classic functions must
// leave room for a short file name, and a temporary name adds its suffix to a file's.
constexpr size_t kClassicPathLimit = MAX_PATH - 40;

// A UTF-16 path for the W functions; false for an embedded NUL, which would cut it short.
// A long path is given in its "\\?\" form.
inline bool ToWide(const std::u16string& path, std::wstring& wide)
{
    if (path.find(u'\0') != std::u16string::npos)
        return false;
    wide.assign(path.begin(), path.end());
    if (wide.size() >= kClassicPathLimit)
        wide = ExtendedPath(wide);
    return true;
}

} // namespace platform::detail
