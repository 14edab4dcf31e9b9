// Permission checks as an ordinary user, also where the tests run as root (CI does): root
// may write and delete anything, so a denial can only be seen by a user without it.
#pragma once

#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vemo_test {

// The user "nobody": no files of its own, no groups.
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

inline bool RunningAsRoot()
{
    return geteuid() == 0;
}

// Gives a file or folder that root made to the user the check runs as, so that its owner's
// permissions are the ones that count (a no-op for an ordinary user, who owns it already).
inline void GiveToCheckingUser(const std::filesystem::path& p)
{
    if (RunningAsRoot()) {
        ASSERT_EQ(lchown(p.c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0) << p;
    }
}

// Runs check() as an ordinary user: directly when the tests run as one, else in a child
// process that has given up root for "nobody" (what setpriv --reuid does). The child's
// failed expectations are printed as they happen and fail this test through its exit code.
template <typename Check>
void AsUnprivilegedUser(Check check)
{
    if (!RunningAsRoot()) {
        check();
        return;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedGroup) != 0 ||
            setuid(kUnprivilegedUser) != 0 || geteuid() == 0) {
            std::fprintf(stderr, "cannot give up root\n");
            _exit(2);
        }
        check();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check as user " << kUnprivilegedUser << " failed (status " << status << ")";
}

} // namespace vemo_test

#endif
