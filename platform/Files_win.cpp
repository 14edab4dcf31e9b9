// Files by UTF-16 path through the W functions of Win32.
#include "platform/Files.h"
#include "platform/FileStamp.h"

#include "platform/Handle_win.h"
#include "platform/detail/Os.h"
#include "platform/detail/Temporaries.h"
#include "platform/detail/TemporaryName.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

bool IsFolderAt(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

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
    return detail::ToWide(path, wide) && !wide.empty() && IsFolderAt(wide);
}

bool Exists(const std::u16string& path)
{
    std::wstring wide;
    return detail::ToWide(path, wide) && !wide.empty() && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsWritableFolder(const std::u16string& path)
{
    // The read-only attribute of a Windows folder does not stop files inside it from being
    // written; the access control lists tell only by trying, which the save does.
    return IsFolder(path);
}

void RemoveLeftoverTemporaries(const std::u16string& path)
{
    std::wstring wide;
    if (detail::ToWide(path, wide) && wide.find_last_of(L"\\/") != std::wstring::npos)
        detail::RemoveStaleTemporaries(wide);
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

namespace {

FileError FromWin32(DWORD code)
{
    SetLastFileErrorCode(code);
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return FileError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileError::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return FileError::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return FileError::TooLarge;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return FileError::OutOfMemory;
    case ERROR_DIRECTORY:
        return FileError::NotAFile;
    default:
        return FileError::Other;
    }
}

// True when another program has the file open without delete sharing.
bool HeldWithoutSharing(const std::wstring& path)
{
    Handle file(CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr));
    return !file.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

// Why moving over the target was denied. We may delete it ourselves, or another program's
// sharing says no: then another program has it open (the system refuses to replace a file
// in use even where it was opened with delete sharing). Otherwise a real denial.
FileError WhyReplacingWasDenied(const std::wstring& path)
{
    Handle file(CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr));
    if (file.valid() || GetLastError() == ERROR_SHARING_VIOLATION)
        return FileError::InUse;
    SetLastFileErrorCode(ERROR_ACCESS_DENIED);
    return FileError::AccessDenied;
}

// Marks the open file to be deleted when its last handle closes, or takes the mark back:
// a killed process loses its handles, and the system removes its half-written file.
bool DeleteOnClose(HANDLE file, bool on)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = on ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// The attributes a replacement keeps: the user's marks on the file. A new text is never
// archived yet; read-only files are not replaced at all.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

} // namespace

std::optional<FileStamp> FileIdentity(const std::u16string& path, FileError& error)
{
    std::wstring wide;
    if (!ToWide(path, wide) || wide.empty()) {
        error = FileError::NotFound;
        return std::nullopt;
    }
    // No access right asked: a file another program holds still tells what it is.
    Handle file(CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) {
        error = FromWin32(GetLastError());
        return std::nullopt;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || GetFileType(file.get()) != FILE_TYPE_DISK) {
        error = FileError::NotAFile;
        return std::nullopt;
    }
    error = FileError::None;
    return FileStamp{.volume = info.dwVolumeSerialNumber,
                     .file = uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
                     .size = uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow,
                     .modified = int64_t(uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32 |
                                         info.ftLastWriteTime.dwLowDateTime)};
}

FileError ReadFileChunks(const std::u16string& path, const std::function<bool(std::string_view)>& chunk)
{
    std::wstring wide;
    if (!ToWide(path, wide) || wide.empty())
        return FileError::NotFound;
    // Share everything: the host may still hold the file open.
    Handle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD code = GetLastError();
        return IsFolderAt(wide) ? FileError::NotAFile : FromWin32(code);
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return FileError::NotAFile;
    char buffer[65536];
    while (true) {
        DWORD n = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr))
            return FromWin32(GetLastError());
        if (n == 0 || !chunk(std::string_view(buffer, n)))
            return FileError::None;
    }
}

namespace {

class HandleSink final : public ByteSink {
public:
    explicit HandleSink(HANDLE file) : file_(file) {}
    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty() && error_ == ERROR_SUCCESS) {
            const DWORD chunk = DWORD(std::min<size_t>(bytes.size(), 1u << 30));
            DWORD n = 0;
            if (!WriteFile(file_, bytes.data(), chunk, &n, nullptr))
                error_ = GetLastError();
            else if (n == 0)
                error_ = ERROR_WRITE_FAULT;
            bytes.remove_prefix(n);
        }
        return error_ == ERROR_SUCCESS;
    }
    DWORD error() const { return error_; }

private:
    HANDLE file_;
    DWORD error_ = ERROR_SUCCESS;
};

// The temporary file until it has replaced the target; deleted when that did not happen.
class TempFile {
public:
    explicit TempFile(std::wstring path) : path_(std::move(path)) {}
    ~TempFile()
    {
        if (!path_.empty())
            DeleteFileW(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::wstring& path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::wstring path_;
};

std::u16string Utf16(const std::wstring& path) { return std::u16string(path.begin(), path.end()); }

bool SameIdentity(const std::optional<FileStamp>& now, const FileStamp& asRead)
{
    return now && now->volume == asRead.volume && now->file == asRead.file && now->size == asRead.size &&
           now->modified == asRead.modified;
}

// The temporary file (flushed and closed) takes the target's name, unless the target is
// no longer what `only` says was read; see ReplaceInOneStep.
FileError MoveOver(TempFile& temp, const std::wstring& target, OnlyOver* only)
{
    if (!only) {
        if (!MoveFileExW(temp.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD code = GetLastError();
            // Taken by another program while the new text was written, or held with sharing.
            return code == ERROR_ACCESS_DENIED ? WhyReplacingWasDenied(target) : FromWin32(code);
        }
        temp.Keep();
        return FileError::None;
    }
    if (!only->asRead) {
        // There was none: there must be none now, up to the very moment of the move.
        if (MoveFileExW(temp.path().c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            temp.Keep();
            return FileError::None;
        }
        const DWORD code = GetLastError();
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
            only->changed = true;
            return FileError::None;
        }
        return code == ERROR_ACCESS_DENIED ? WhyReplacingWasDenied(target) : FromWin32(code);
    }
    const FileStamp& asRead = *only->asRead;
    // The look after the flush: the file at least still the one read. Its bytes are
    // compared once the replacement has set it apart.
    FileError looked = FileError::None;
    if (!SameIdentity(FileIdentity(Utf16(target), looked), asRead)) {
        only->changed = true;
        return FileError::None;
    }
    static LONG serial = 0;
    TempFile backup(TemporaryName<wchar_t>(target, GetCurrentProcessId(), DWORD(InterlockedIncrement(&serial)) | 0x40000000u));
    const std::u16string backupPath = Utf16(backup.path());
    if (!ReplaceFileW(target.c_str(), temp.path().c_str(), backup.path().c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr)) {
        const DWORD code = GetLastError();
        switch (code) {
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
            // The old file is set apart and the new one did not take its name: back.
            if (MoveFileExW(backup.path().c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
                backup.Keep();
            return FromWin32(code);
        case ERROR_FILE_NOT_FOUND:
            only->changed = true; // removed since the look
            return FileError::None;
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
        case ERROR_ACCESS_DENIED:
            return WhyReplacingWasDenied(target);
        default:
            return FromWin32(code);
        }
    }
    temp.Keep(); // under the target's name now
    FileError error = FileError::None;
    std::optional<FileStamp> back;
    try {
        back = StampFile(backupPath, error);
    } catch (...) {
        // What came back cannot be told (out of memory): undone, as after any failure.
        if (MoveFileExW(backup.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            backup.Keep();
        throw;
    }
    if (back && SameContent(*back, asRead))
        return FileError::None; // the old file: the backup goes
    // Another program's: back under its name; ours goes.
    only->changed = true;
    if (MoveFileExW(backup.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        backup.Keep();
    return FileError::None;
}

FileError Replace(const std::u16string& path, const std::function<bool(ByteSink&)>& fill, OnlyOver* only)
{
    std::wstring target;
    if (!ToWide(path, target) || target.empty())
        return FileError::NotFound;
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return FileError::NotAFile;
        // A read-only file stays as the user marked it: the system's own word for it goes
        // with the reason, as for every failure it reports itself.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return FromWin32(ERROR_ACCESS_DENIED);
        // Without any access right: a device or pipe is only looked at, and a file held by
        // another program still opens.
        Handle probe(CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
        if (probe.valid() && GetFileType(probe.get()) != FILE_TYPE_DISK)
            return FileError::NotAFile;
        // Replacing needs the right to delete it, which another program holding the file
        // without sharing denies: said as "in use" before anything is written (the failed
        // move would only say "access denied").
        if (HeldWithoutSharing(target))
            return FileError::InUse;
    } else if (const DWORD code = GetLastError(); code != ERROR_FILE_NOT_FOUND) {
        return FromWin32(code);
    }

    const size_t slash = target.find_last_of(L"\\/");
    if (slash != std::wstring::npos) // a bare name is in the current folder: nothing to clear there
        RemoveStaleTemporaries(target);
    static LONG serial = 0;
    std::optional<TempFile> temp;
    Handle file(INVALID_HANDLE_VALUE);
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temp.emplace(TemporaryName<wchar_t>(target, GetCurrentProcessId(), DWORD(InterlockedIncrement(&serial))));
        file.reset(CreateFileW(temp->path().c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) {
            const DWORD code = GetLastError();
            temp->Keep(); // not ours: never delete it
            if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
                return FromWin32(code);
        }
    }
    if (!file.valid())
        return FileError::Other;
    // Where the system cannot mark it, a later save removes what a kill leaves.
    const bool marked = DeleteOnClose(file.get(), true);
    HandleSink sink(file.get());
    if (!fill(sink))
        return sink.error() != ERROR_SUCCESS ? FromWin32(sink.error()) : FileError::Other;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKeptAttributes)) {
        FILE_BASIC_INFO basic{}; // times of zero stay as they are
        basic.FileAttributes = (attributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
        if (!SetFileInformationByHandle(file.get(), FileBasicInfo, &basic, sizeof basic))
            return FromWin32(GetLastError());
    }
    // On the disk before it takes the target's name: a power cut leaves old or new.
    if (!FlushFileBuffers(file.get()) || (marked && !DeleteOnClose(file.get(), false)) || !file.close())
        return FromWin32(GetLastError());
    return MoveOver(*temp, target, only);
}

} // namespace

FileError ReplaceInOneStep(const std::u16string& path, const std::function<bool(ByteSink&)>& fill)
{
    return Replace(path, fill, nullptr);
}

FileError ReplaceInOneStep(const std::u16string& path, const std::function<bool(ByteSink&)>& fill, OnlyOver& only)
{
    only.changed = false;
    return Replace(path, fill, &only);
}


} // namespace detail
} // namespace platform
