// The preview when memory runs short, for real: a child process of this test under an
// address-space limit (as ulimit -v sets it), the dialog's logic with its preview thread.
// Sanitizers reserve more address space than any such limit leaves: their builds play the
// preview's threads in FormDetailsTest instead.
#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include "FormSession.h"

#include "app/dialog/Form1Design.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vemo_test::Session;
using vemo_test::WriteBytes;

const std::u16string kOutOfMemory = u"メモリが足りないため、プレビューを表示できません";
const std::u16string kFailed = u"プレビューを表示できません";

// The address space this process has now, and a limit of `more` bytes above it (the soft
// one: the hard one stays, so that the limit can be lifted again).
void LimitAddressSpace(rlim_t more)
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlimit limit{pages * rlim_t(sysconf(_SC_PAGESIZE)) + more, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
}

void LiftLimit()
{
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &none), 0);
}

bool Failure(const std::u16string& status) { return status == kOutOfMemory || status == kFailed; }
// The points counted: "線 N → M 点", the kinds before the count when they fit.
bool Counted(const std::u16string& status) { return status.find(u" → ") != std::u16string::npos && status.back() != u'…'; }

std::string Lines(int n)
{
    std::string host = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < n; ++i)
        host += "0 " + std::to_string(i) + " 100000 " + std::to_string(100000 - i) + "\r\n"; // each long
    return host;
}

// What the child does: the failure shows in the status line, and the next request after
// the memory is back shows the points again.
void PlayUnderLimits(const std::filesystem::path& folder)
{
    // 100,000 lines: always a job for the preview's thread.
    WriteBytes(folder / "JWC_TEMP.TXT", Lines(100000));
    Session run(folder / "Vemo.exe");
    // The preview's thread cannot start: its stack does not fit.
    LimitAddressSpace(1 << 20);
    run.window.Click(app::kDetailsToggle);
    const std::u16string noThread = run.window.Text(app::kStatus);
    LiftLimit();
    EXPECT_TRUE(Failure(noThread)) << "status after the failed start";
    EXPECT_TRUE(run.window.picture.dots.empty());

    run.window.Type(u"5");
    ASSERT_TRUE(run.window.WaitForWake());
    EXPECT_TRUE(Counted(run.window.Text(app::kStatus)));
    EXPECT_FALSE(run.window.picture.dots.empty());

    // Out of memory on the preview's thread, whatever fails there first: the status says
    // so, or the work fitted after all; the program goes on either way.
    LimitAddressSpace(0);
    run.window.Type(u"6");
    const bool woken = run.window.WaitForWake();
    const std::u16string onThread = run.window.Text(app::kStatus);
    LiftLimit();
    ASSERT_TRUE(woken);
    EXPECT_TRUE(onThread == kOutOfMemory || Counted(onThread));

    run.window.Type(u"7");
    ASSERT_TRUE(run.window.WaitForWake());
    EXPECT_TRUE(Counted(run.window.Text(app::kStatus)));
    run.window.Click(app::kButton2);
    EXPECT_TRUE(run.window.closed);
}

// The child is this test program started again, fresh: a thread stack that an earlier
// test left in the C library's cache would let the preview's thread start after all. Its
// one test exists only there.
constexpr const char* kChildFolder = "VEMO_PREVIEW_UNDER_LIMITS";
const bool childRegistered = [] {
    if (const char* folder = std::getenv(kChildFolder))
        testing::RegisterTest("PreviewUnderLimits", "Child", nullptr, nullptr, __FILE__, __LINE__,
                              [path = std::filesystem::path(folder)]() -> testing::Test* {
                                  class Child : public testing::Test {
                                  public:
                                      explicit Child(std::filesystem::path p) : p_(std::move(p)) {}
                                      void TestBody() override { PlayUnderLimits(p_); }
                                      std::filesystem::path p_;
                                  };
                                  return new Child(path);
                              });
    return true;
}();

TEST(PreviewFailure, MemoryRunningShortShowsInTheStatusLineAndNeverEndsTheProgram)
{
    if (std::getenv(kChildFolder))
        return; // this is the child
    vemo_test::ScratchDir dir;
    WriteBytes(dir / "Vemo.dat", "\xEF\xBB\xBF" "50\r\n50\r\n4\r\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv(kChildFolder, dir.path().c_str(), 1);
        execl("/proc/self/exe", "app_form_test", "--gtest_filter=PreviewUnderLimits.Child", nullptr);
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
}

} // namespace

#endif
