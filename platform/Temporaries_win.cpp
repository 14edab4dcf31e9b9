// Temporary files of replacements that a killed process left behind.
#include "platform/detail/Temporaries.h"

#include "platform/Handle_win.h"
#include "platform/detail/TemporaryName.h"

#include <windows.h>

namespace platform::detail {

namespace {

// Whether the process whose number a file carries may still be at work on it, the file
// last written at `made`. Windows, and Wine within moments, give a number to a new process
// once its owner has ended (the next start of this very program may get it): a process
// that began after the file's last write is not the one that wrote it.
bool OwnerAtWork(uint32_t process, const FILETIME& made)
{
    HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process; else not ours to see
    bool atWork = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    FILETIME created{}, exited{}, kernel{}, user{};
    if (atWork && GetProcessTimes(handle, &created, &exited, &kernel, &user) && CompareFileTime(&created, &made) > 0)
        atWork = false;
    CloseHandle(handle);
    return atWork;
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
        // This process's own files too: one made before it began is a killed namesake's.
        if (!owner || (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            OwnerAtWork(*owner, found.ftLastWriteTime))
            continue;
        DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace platform::detail
