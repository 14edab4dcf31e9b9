// IsFile and DelFile on the real file system (under Wine for the Windows build).
#include "MyFunc.h"
#include "TestFiles.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace MyFunc;
using vemo_test::ToProgramPath;
namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
    vemo_test::ScratchDir dir;
    fs::path MakeFile(const std::string& name)
    {
        vemo_test::WriteBytes(dir / name, "x");
        return dir / name;
    }
};

TEST_F(Files, IsFileSeesFilesOnly)
{
    const auto file = MakeFile("JWC_TEMP.TXT");
    fs::create_directory(dir / "folder");
    EXPECT_TRUE(IsFile(ToProgramPath(file)));
    EXPECT_FALSE(IsFile(u""));
    EXPECT_FALSE(IsFile(ToProgramPath(dir / "folder")));
    EXPECT_FALSE(IsFile(ToProgramPath(dir / "missing.txt")));
    EXPECT_FALSE(IsFile(ToProgramPath(dir / "missing" / "JWC_TEMP.TXT")));
    EXPECT_FALSE(IsFile(ToProgramPath(file) + u'\0' + u"more")); // a NUL would cut the name short
}

TEST_F(Files, NamesAreUnicode)
{
    const auto file = dir.path() / fs::path(u"分割点 ｶﾅ.dat");
    vemo_test::WriteBytes(file, "x");
    EXPECT_TRUE(IsFile(ToProgramPath(file)));
    EXPECT_TRUE(DelFile(ToProgramPath(file)));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Files, DelFileDeletesAnExistingFile)
{
    const auto file = MakeFile("a.txt");
    EXPECT_TRUE(DelFile(ToProgramPath(file)));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(DelFile(ToProgramPath(file))); // gone now
}

TEST_F(Files, DelFileReportsEveryFailureAsFalse)
{
    fs::create_directory(dir / "folder");
    const auto file = MakeFile("kept.txt");
    const std::u16string tooLong = ToProgramPath(dir.path()) + u"/" + std::u16string(300, u'x');
    const std::u16string failures[] = {
        u"",
        ToProgramPath(dir / "missing.txt"),
        ToProgramPath(dir / "missing" / "a.txt"),
        ToProgramPath(dir / "folder"),
        tooLong,
        ToProgramPath(file) + u'\0',                 // NUL inside the name
        ToProgramPath(dir / "a") + char16_t(0xD800) + u"b.txt", // a lone surrogate
#ifdef _WIN32
        ToProgramPath(dir / "a") + u"<b>|?.txt",     // characters Windows names cannot hold
#endif
    };
    for (const auto& name : failures)
        EXPECT_FALSE(DelFile(name)) << name.size();
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::exists(file));
}

#ifndef _WIN32
// Linux only: under Wine, CreateSymbolicLinkW reports success and makes no link, and the
// links Wine shows for Unix ones are plain files to Windows programs.
TEST_F(Files, SymbolicLinkToAFileCountsAsAFile)
{
    const auto target = MakeFile("target.txt");
    fs::create_symlink(target, dir / "link.txt");
    fs::create_directory_symlink(dir.path(), dir / "folderlink");
    fs::create_symlink(dir / "nowhere.txt", dir / "dangling.txt");

    EXPECT_TRUE(IsFile(ToProgramPath(dir / "link.txt")));
    EXPECT_FALSE(IsFile(ToProgramPath(dir / "dangling.txt")));
    EXPECT_FALSE(IsFile(ToProgramPath(dir / "folderlink")));
    EXPECT_FALSE(DelFile(ToProgramPath(dir / "folderlink")));
    // Deleting the link leaves its target alone.
    EXPECT_TRUE(DelFile(ToProgramPath(dir / "link.txt")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "link.txt")));
    EXPECT_TRUE(fs::exists(target));
}
#endif

TEST_F(Files, AFileInUse)
{
    const auto file = MakeFile("in-use.txt");
    std::ifstream reader(file); // the C runtime shares read and write, not delete
    ASSERT_TRUE(reader.is_open());
    EXPECT_TRUE(IsFile(ToProgramPath(file)));
#ifdef _WIN32
    EXPECT_FALSE(DelFile(ToProgramPath(file)));
    EXPECT_TRUE(fs::exists(file));
    reader.close();
    EXPECT_TRUE(DelFile(ToProgramPath(file)));
#else
    EXPECT_TRUE(DelFile(ToProgramPath(file))); // POSIX unlinks open files
#endif
}

TEST_F(Files, AccessDenied)
{
#ifdef _WIN32
    const auto file = MakeFile("read-only.txt");
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(DelFile(ToProgramPath(file)));
    EXPECT_TRUE(fs::exists(file));
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
#else
    // The user's own folder, made read-only: its file cannot be deleted.
    fs::create_directory(dir / "locked");
    vemo_test::WriteBytes(dir / "locked" / "a.txt", "x");
    vemo_test::GiveToCheckingUser(dir.path());
    vemo_test::GiveToCheckingUser(dir / "locked");
    vemo_test::GiveToCheckingUser(dir / "locked" / "a.txt");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    vemo_test::AsUnprivilegedUser([&] {
        EXPECT_FALSE(DelFile(ToProgramPath(dir / "locked" / "a.txt")));
        EXPECT_TRUE(fs::exists(dir / "locked" / "a.txt"));
    });
    fs::permissions(dir / "locked", fs::perms::owner_all);
#endif
}

} // namespace
