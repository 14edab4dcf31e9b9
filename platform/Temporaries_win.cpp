// Temporary files of replacements that a killed process left behind.
#include "platform/detail/Temporaries.h"

#include "platform/Handle_win.h"
#include "platform/detail/TemporaryName.h"

#include <windows.h>

namespace platform::detail {

namespace {

bool Running(uint32_t process)
{
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process; else not ours to see
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
}

} // namespace

void RemoveStaleTemporaries(const std::wstring& target)
{
    const size_t slash = target.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return; // always a full path here
    const std::wstring folder = target.substr(0, slash + 1);
    const std::wstring_view name = std::wstring_view(target).substr(slash + 1);
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW((folder + std::wstring(name) + L".*.tmp").c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const auto owner = TemporaryOwner<wchar_t>(found.cFileName, name);
        if (!owner || *owner == GetCurrentProcessId() || Running(*owner) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace platform::detail
