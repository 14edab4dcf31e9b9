// Windows' own sides of a file under Wine: long paths, attributes, files held by another
// handle with sharing, and errors nobody foresaw keeping their code.
#include "platform/TextFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using platform::FileError;
using platform::TextEncoding;
using vemo_test::ReadBytes;
using vemo_test::ToProgramPath;
using vemo_test::WriteBytes;

const std::vector<std::u16string> kNew = {u"new"};

// Beyond 260 characters, by nested folders of 60: loaded and saved by the plain path.
TEST(WindowsFiles, PathsBeyond260CharactersLoadAndSave)
{
    vemo_test::ScratchDir dir;
    fs::path folder = dir.path();
    while (ToProgramPath(folder / "JWC_TEMP.TXT").size() <= 300)
        folder /= std::string(60, 'd');
    fs::create_directories(folder);
    const std::u16string path = ToProgramPath(folder / "JWC_TEMP.TXT");
    ASSERT_GT(path.size(), 300u);
    WriteBytes(folder / "JWC_TEMP.TXT", "old\r\n");
    FileError error = FileError::Other;
    const auto loaded = platform::LoadTextLines(path, error);
    ASSERT_TRUE(loaded) << int(error);
    EXPECT_EQ(loaded->lines, std::vector<std::u16string>{u"old"});
    EXPECT_TRUE(platform::SaveTextLines(path, kNew, TextEncoding::Ansi, error)) << int(error);
    EXPECT_EQ(ReadBytes(folder / "JWC_TEMP.TXT"), "new\r\n");
    // No temporary file left (the test's own library cannot list such a folder).
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = L"\\\\?\\" + std::wstring(path.begin(), path.end()) + L"*";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    int files = 1;
    while (FindNextFileW(search, &found))
        ++files;
    FindClose(search);
    EXPECT_EQ(files, 1);
}

// The user's marks stay on the replaced file.
TEST(WindowsFiles, TheReplacementKeepsTheFilesAttributes)
{
    vemo_test::ScratchDir dir;
    const std::wstring wide = (dir / "JWC_TEMP.TXT").wstring();
    for (const DWORD marks : {DWORD(FILE_ATTRIBUTE_HIDDEN), DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)}) {
        WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
        ASSERT_TRUE(SetFileAttributesW(wide.c_str(), marks));
        ASSERT_EQ(GetFileAttributesW(wide.c_str()) & marks, marks) << "the file system keeps no attributes";
        FileError error = FileError::Other;
        EXPECT_TRUE(platform::SaveTextLines(ToProgramPath(dir / "JWC_TEMP.TXT"), kNew, TextEncoding::Ansi, error))
            << int(error);
        EXPECT_EQ(ReadBytes(dir / "JWC_TEMP.TXT"), "new\r\n");
        EXPECT_EQ(GetFileAttributesW(wide.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), marks);
        ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL));
    }
}

// Held open by another handle that shares everything: the system still refuses to replace
// it, which is said as in use, not as a denied access.
TEST(WindowsFiles, AFileHeldWithSharingIsSaidToBeInUse)
{
    vemo_test::ScratchDir dir;
    WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
    const std::wstring wide = (dir / "JWC_TEMP.TXT").wstring();
    HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    FileError error = FileError::None;
    const bool saved = platform::SaveTextLines(ToProgramPath(dir / "JWC_TEMP.TXT"), kNew, TextEncoding::Ansi, error);
    CloseHandle(held);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, FileError::InUse);
    EXPECT_EQ(ReadBytes(dir / "JWC_TEMP.TXT"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
