// Temporary files of replacements: removed on a termination signal, and found again after a
// kill that no handler sees.
#include "platform/detail/Temporaries.h"
#include "platform/detail/TemporaryName.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

namespace {

// The paths a handler removes. A signal handler may only read lock-free atomics and plain
// memory published through them, so the paths sit in fixed slots.
enum SlotState : int { kFree, kFilling, kArmed };
struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
std::array<Slot, 8> slots;
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
struct sigaction previous[NSIG];

void OnTerminationSignal(int signal, siginfo_t* info, void* context)
{
    const int saved = errno;
    for (Slot& slot : slots)
        if (slot.state.load() == kArmed)
            ::unlink(slot.path);
    errno = saved;
    const struct sigaction& before = previous[signal];
    if (before.sa_flags & SA_SIGINFO) {
        before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    } else {
        // The default action, as if we had never been here: it ends the process once this
        // handler returns and the signal is unblocked.
        ::sigaction(signal, &before, nullptr);
        ::raise(signal);
    }
}

// Ours before the handler found there (which ours then calls), unless the signal is
// ignored (nohup): each time, as the program may have set a handler of its own since.
void InstallHandlers()
{
    static std::mutex installing;
    const std::lock_guard lock(installing);
    for (int signal : kSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN ||
            ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == OnTerminationSignal))
            continue;
        previous[signal] = current; // not ours yet: our handler cannot be reading it
        struct sigaction action {};
        action.sa_sigaction = OnTerminationSignal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

bool Running(uint32_t process)
{
    if (process == 0 || process > uint32_t(INT_MAX))
        return false;
    return ::kill(pid_t(process), 0) == 0 || errno != ESRCH; // EPERM: someone else's, running
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) : slot_(-1)
{
    InstallHandlers();
    if (path.size() >= PATH_MAX)
        return;
    for (size_t i = 0; i < slots.size(); ++i) {
        int expected = kFree;
        if (slots[i].state.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].state.store(kArmed);
            slot_ = int(i);
            return;
        }
    }
}

RemovedOnSignal::~RemovedOnSignal()
{
    if (slot_ >= 0)
        slots[size_t(slot_)].state.store(kFree);
}

void RemoveStaleTemporaries(const std::string& target)
{
    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string_view name = slash == std::string::npos ? target : std::string_view(target).substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const auto owner = TemporaryOwner<char>(entry->d_name, name);
        if (!owner || *owner == uint32_t(::getpid()) || Running(*owner))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace platform::detail
