/*
 * Builds big host exchange-file bodies, finds leftover temporary files of a replaced exchange
 * file, and waits on folder changes through inotify. FolderChanges opens a non-blocking inotify
 * descriptor on one folder when constructed and throws if that fails; Wait polls it, then drains
 * the queued events; the destructor closes it.
 */
#include "HostFiles.h"

#include <cerrno>
#include <poll.h>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace vemo_e2e {

std::string ManyLines(int lines)
{
    // The attribute lines come first; then, for example, i = 2 gives "2.25 -3.5 1014.75 26.125".
    std::string text = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < lines; ++i)
        text += std::to_string(i) + ".25 -3.5 " + std::to_string(1000 + 7 * i) + ".75 " + std::to_string(i * 13) +
                ".125\r\n";
    return text;
}

std::vector<std::filesystem::path> TemporaryFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind at 0 tests the prefix; the size check keeps substr in range for names shorter than
        // 4 bytes.
        if (name.rfind("JWC_TEMP.TXT.", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".tmp")
            found.push_back(entry.path());
    }
    return found;
}

FolderChanges::FolderChanges(const std::filesystem::path& folder) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO |
                                                             IN_DELETE | IN_CLOSE_WRITE) < 0)
        throw std::system_error(errno, std::generic_category(), "inotify on " + folder.string());
}

FolderChanges::~FolderChanges() { close(fd_); }

void FolderChanges::Wait(std::chrono::milliseconds patience)
{
    pollfd ready{.fd = fd_, .events = POLLIN, .revents = 0};
    // A timeout (0) or an error (negative) returns without reading.
    if (poll(&ready, 1, int(patience.count())) <= 0)
        return;
    // Every event so far is taken: the caller looks at the folder as it is now.
    alignas(inotify_event) char events[4096];
    // The descriptor is non-blocking, so read fails once the queue is empty, which ends the loop.
    while (read(fd_, events, sizeof events) > 0) {
    }
}

} // namespace vemo_e2e
