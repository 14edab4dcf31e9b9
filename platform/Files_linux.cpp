// Files by UTF-16 path on a POSIX file system (UTF-8 names).
#include "platform/Files.h"
#include "platform/FileStamp.h"

#include "platform/Iconv_linux.h"
#include "platform/detail/Os.h"
#include "platform/detail/Temporaries.h"
#include "platform/detail/TemporaryName.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

bool IsRegularFile(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    struct stat info {};
    return native && stat(native->c_str(), &info) == 0 && S_ISREG(info.st_mode); // follows links
}

bool DeleteRegularFile(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    if (!native || native->empty())
        return false;
    // A link to a folder is not a file; unlink would remove the link.
    struct stat info {};
    if (stat(native->c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return false;
    return unlink(native->c_str()) == 0;
}

bool IsFolder(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    struct stat info {};
    return native && !native->empty() && stat(native->c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    struct stat info {};
    return native && !native->empty() && stat(native->c_str(), &info) == 0;
}

bool IsWritableFolder(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    return IsFolder(path) && access(native->c_str(), W_OK | X_OK) == 0;
}

void RemoveLeftoverTemporaries(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    if (!native || native->empty())
        return;
    // Beside the file a link names, where the replacement writes.
    std::string target = *native;
    if (char* resolved = ::realpath(target.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    detail::RemoveStaleTemporaries(target);
}

std::u16string ExecutablePath()
{
    std::string buffer(256, '\0');
    while (true) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (size_t(n) < buffer.size()) {
            buffer.resize(size_t(n));
            return detail::PathFromNative(buffer);
        }
        buffer.resize(buffer.size() * 2); // possibly cut off: try a bigger buffer
    }
}

namespace detail {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

FileError FromErrno(int code)
{
    SetLastFileErrorCode(uint32_t(code));
    switch (code) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::AccessDenied;
    case ETXTBSY:
    case EBUSY:
        return FileError::InUse;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case EFBIG:
        return FileError::TooLarge;
    case ENOMEM:
        return FileError::OutOfMemory;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return FileError::NotAFile;
    default:
        return FileError::Other;
    }
}

std::optional<FileStamp> FileIdentity(const std::u16string& path, FileError& error)
{
    const auto native = NativePath(path);
    struct stat info {};
    if (!native || native->empty()) {
        error = FileError::NotFound;
        return std::nullopt;
    }
    if (::stat(native->c_str(), &info) != 0) {
        error = FromErrno(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = FileError::NotAFile;
        return std::nullopt;
    }
    error = FileError::None;
    return FileStamp{.volume = uint64_t(info.st_dev),
                     .file = uint64_t(info.st_ino),
                     .size = uint64_t(info.st_size),
                     .modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

FileError ReadFileChunks(const std::u16string& path, const std::function<bool(std::string_view)>& chunk)
{
    const auto native = NativePath(path);
    if (!native || native->empty())
        return FileError::NotFound;
    // Non-blocking open: a FIFO or device of that name must not hang the program.
    Fd fd(::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return FromErrno(errno);
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileError::NotAFile;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FromErrno(errno);
        }
        if (n == 0 || !chunk(std::string_view(buffer, size_t(n))))
            return FileError::None;
    }
}

namespace {

class FdSink final : public ByteSink {
public:
    explicit FdSink(int fd) : fd_(fd) {}
    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty() && error_ == 0) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno != EINTR)
                error_ = errno;
            else if (n > 0)
                bytes.remove_prefix(size_t(n));
        }
        return error_ == 0;
    }
    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

// The temporary file until it has replaced the target; removed when that did not happen.
class TempFile {
public:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    ~TempFile()
    {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::string path_;
};

std::string Folder(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// What the file at a native path is now: its identity, and with `hash` its bytes too
// (read through the one open file, so both are of the same file).
std::optional<FileStamp> StampNative(const std::string& path, bool hash)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    FileStamp stamp{.volume = uint64_t(info.st_dev),
                    .file = uint64_t(info.st_ino),
                    .size = uint64_t(info.st_size),
                    .modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    if (!hash)
        return stamp;
    ByteHash bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0) {
            stamp.hash = bytes.Value();
            return stamp;
        }
        bytes.Add(std::string_view(buffer, size_t(n)));
    }
}

bool SameIdentity(const std::optional<FileStamp>& now, const FileStamp& asRead)
{
    return now && now->volume == asRead.volume && now->file == asRead.file && now->size == asRead.size &&
           now->modified == asRead.modified;
}

// The file systems that cannot exchange two names or refuse to replace (some network
// and FUSE file systems, kernels before 3.15).
bool Unsupported(int code) { return code == EINVAL || code == ENOSYS || code == ENOTSUP; }

// The temporary file (flushed and closed) takes the target's name, unless the target is
// no longer what `only` says was read; see ReplaceInOneStep.
FileError MoveOver(TempFile& temp, std::optional<RemovedOnSignal>& guarded, const std::string& target,
                   OnlyOver* only)
{
    if (!only) {
        if (::rename(temp.path().c_str(), target.c_str()) != 0)
            return FromErrno(errno);
        temp.Keep();
        return FileError::None;
    }
    if (!only->asRead) {
        // There was none: there must be none now, up to the very moment of the move.
        if (::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            temp.Keep();
            return FileError::None;
        }
        if (errno == EEXIST) {
            only->changed = true;
            return FileError::None;
        }
        if (!Unsupported(errno))
            return FromErrno(errno);
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) {
            only->changed = true;
            return FileError::None;
        }
        return MoveOver(temp, guarded, target, nullptr);
    }
    const FileStamp& asRead = *only->asRead;
    // The look after the flush: the file at least still the one read. Its bytes are
    // compared once the exchange has handed it back.
    if (!SameIdentity(StampNative(target, false), asRead)) {
        only->changed = true;
        return FileError::None;
    }
    // From the exchange on, the temporary name holds the old file, or another program's
    // newer one: a signal must not remove it (a later save removes what is left).
    guarded.reset();
    if (::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        if (!Unsupported(errno))
            return FromErrno(errno);
        // No exchange here: the whole look, then the move; a rewrite between the two is
        // the one gap left.
        if (StampNative(target, true) != asRead) {
            only->changed = true;
            return FileError::None;
        }
        return MoveOver(temp, guarded, target, nullptr);
    }
    // The temporary name now holds what the target was at the exchange.
    if (StampNative(temp.path(), true) == asRead)
        return FileError::None; // the old file goes with the temporary name
    // Another program's: back under its name; ours goes.
    only->changed = true;
    if (::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0 &&
        ::rename(temp.path().c_str(), target.c_str()) == 0)
        temp.Keep(); // theirs moved over ours: nothing left to remove
    return FileError::None;
}

FileError Replace(const std::u16string& path, const std::function<bool(ByteSink&)>& fill, OnlyOver* only)
{
    const auto native = NativePath(path);
    if (!native || native->empty())
        return FileError::NotFound;
    // Through a symbolic link the file it names is replaced, beside itself; the link stays.
    std::string target = *native;
    if (char* resolved = ::realpath(target.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        return FromErrno(errno);
    if (exists && !S_ISREG(info.st_mode))
        return FileError::NotAFile;
    // A file the user may not write stays as it is, though the folder would allow a rename.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return FromErrno(errno);

    RemoveStaleTemporaries(target);
    // Made now: once the file is replaced nothing may fail for want of memory.
    const std::string folderPath = Folder(target);
    static std::atomic<unsigned> serial{0};
    // Destroyed after the temporary file: a signal removes it until it is gone or renamed.
    std::optional<RemovedOnSignal> guarded;
    std::optional<TempFile> temp;
    Fd fd(-1);
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        temp.emplace(TemporaryName<char>(target, uint32_t(::getpid()), serial++));
        guarded.emplace(temp->path());
        fd = Fd(::open(temp->path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            const int code = errno;
            temp->Keep(); // not ours: never remove it
            guarded.reset();
            if (code != EEXIST)
                return FromErrno(code);
        }
    }
    if (fd.get() < 0)
        return FileError::Other;
    if (exists) {
        // The replacement keeps the old file's permissions and, where allowed, its owner.
        ::fchmod(fd.get(), info.st_mode & 07777);
        if (::fchown(fd.get(), info.st_uid, info.st_gid) != 0) {
            // Only the owner's own programs or root may give a file away: keep ours.
        }
    }
    FdSink sink(fd.get());
    if (!fill(sink))
        return sink.error() ? FromErrno(sink.error()) : FileError::Other;
    // On the disk before it takes the target's name: a power cut leaves old or new.
    if (::fsync(fd.get()) != 0 || ::close(fd.release()) != 0)
        return FromErrno(errno);
    if (const FileError moved = MoveOver(*temp, guarded, target, only); moved != FileError::None || (only && only->changed))
        return moved;
    // The new name itself on the disk.
    Fd folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return FileError::None;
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
