// Files by UTF-16 path through the W functions of Win32.
#include "platform/Files.h"

#include "platform/Handle_win.h"
#include "platform/detail/Os.h"

#include <algorithm>
#include <vector>

namespace platform {

bool IsRegularFile(const std::u16string& path)
{
    std::wstring wide;
    if (!detail::ToWide(path, wide))
        return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    // A symbolic link counts when its target is a file. Opening without any access right
    // follows the link and works even while another program holds the file locked.
    detail::Handle target(CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    return target.valid() && GetFileInformationByHandle(target.get(), &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DeleteRegularFile(const std::u16string& path)
{
    std::wstring wide;
    // DeleteFileW refuses folders, files in use without delete sharing and read-only files.
    return detail::ToWide(path, wide) && !wide.empty() && DeleteFileW(wide.c_str()) != 0;
}

bool IsFolder(const std::u16string& path)
{
    std::wstring wide;
    if (!detail::ToWide(path, wide) || wide.empty())
        return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsWritableFolder(const std::u16string& path)
{
    // The read-only attribute of a Windows folder does not stop files inside it from being
    // written; the access control lists tell only by trying, which the save does.
    return IsFolder(path);
}

std::u16string ExecutablePath()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    while (true) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return std::u16string(buffer.begin(), buffer.begin() + n);
        buffer.resize(buffer.size() * 2); // cut off: try a bigger buffer
    }
}

namespace detail {

std::optional<std::string> ReadFileBytes(const std::u16string& path)
{
    std::wstring wide;
    if (!ToWide(path, wide))
        return std::nullopt;
    // Share everything: the host may still hold the file open.
    Handle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK)
        return std::nullopt;
    LARGE_INTEGER size{};
    std::string bytes;
    if (GetFileSizeEx(file.get(), &size) && size.QuadPart > 0)
        bytes.reserve(size_t(size.QuadPart));
    char chunk[65536];
    while (true) {
        DWORD n = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &n, nullptr))
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(chunk, n);
    }
}

bool WriteFileBytes(const std::u16string& path, std::string_view bytes)
{
    std::wstring wide;
    if (!ToWide(path, wide) || wide.empty())
        return false;
    Handle file(CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return false;
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD n = 0;
        if (!WriteFile(file.get(), bytes.data(), chunk, &n, nullptr) || n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return file.close();
}

} // namespace detail
} // namespace platform
