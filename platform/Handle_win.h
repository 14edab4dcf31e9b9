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

// A UTF-16 path for the W functions; false for an embedded NUL, which would cut it short.
inline bool ToWide(const std::u16string& path, std::wstring& wide)
{
    if (path.find(u'\0') != std::u16string::npos)
        return false;
    wide.assign(path.begin(), path.end());
    return true;
}

} // namespace platform::detail
