// Files by UTF-16 path on a POSIX file system (UTF-8 names).
#include "platform/Files.h"

#include "platform/Iconv_linux.h"
#include "platform/detail/Os.h"

#include <cerrno>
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

bool IsWritableFolder(const std::u16string& path)
{
    const auto native = detail::NativePath(path);
    return IsFolder(path) && access(native->c_str(), W_OK | X_OK) == 0;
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
            return detail::DecodeUtf8(buffer);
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
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::optional<std::string> ReadFileBytes(const std::u16string& path)
{
    const auto native = NativePath(path);
    if (!native)
        return std::nullopt;
    // Non-blocking open: a FIFO or device of that name must not hang the program.
    Fd fd(::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(size_t(info.st_size));
    char chunk[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        bytes.append(chunk, size_t(n));
    }
}

bool WriteFileBytes(const std::u16string& path, std::string_view bytes)
{
    const auto native = NativePath(path);
    if (!native || native->empty())
        return false;
    Fd fd(::open(native->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return ::close(fd.release()) == 0; // a late write error shows up here
}

} // namespace detail
} // namespace platform
