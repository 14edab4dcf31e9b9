// A save only over the file that was read: whatever another program does to the file
// while the new text is written (in place, by a rename over it, by removing it, even in
// place with the same size and last write time), the save finds it and leaves that
// program's file; of two saves over the same file read, exactly one is written.
#include "platform/FileStamp.h"
#include "platform/TextFile.h"
#include "platform/detail/Os.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace save_over {

namespace fs = std::filesystem;
using platform::FileError;
using platform::SaveOutcome;
using vemo_test::ReadBytes;
using vemo_test::ToProgramPath;
using vemo_test::WriteBytes;

std::vector<std::string> FolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<platform::FileStamp> Stamp(const fs::path& file)
{
    FileError error = FileError::None;
    return platform::StampFile(ToProgramPath(file), error);
}

// What another program does to the file at `file` while the save writes.
using Meanwhile = std::function<void(const fs::path& file)>;

struct Outcome {
    FileError error = FileError::Other;
    bool changed = false;
};

// A replacement over `file` as stamped now, with `meanwhile` done half way through the
// writing of the new text "new\r\n".
Outcome SaveWith(const fs::path& file, const Meanwhile& meanwhile)
{
    platform::detail::OnlyOver only{.asRead = Stamp(file)};
    const FileError error = platform::detail::ReplaceInOneStep(
        ToProgramPath(file),
        [&](platform::detail::ByteSink& sink) {
            const bool first = sink.Write("ne");
            if (meanwhile)
                meanwhile(file);
            return first && sink.Write("w\r\n");
        },
        only);
    return {error, only.changed};
}

TEST(SaveOver, AFileChangedDuringTheSaveIsLeftAsTheOtherProgramMadeIt)
{
    const std::string theirs = "lg1\r\n0 0 5 5\r\n";
    const struct {
        const char* name;
        Meanwhile meanwhile;
        std::optional<std::string> left; // nullopt: no file
    } cases[] = {
        {"rewritten in place", [&](const fs::path& f) { WriteBytes(f, theirs); }, theirs},
        {"replaced by a rename",
         [&](const fs::path& f) {
             WriteBytes(f.string() + ".new", theirs);
             fs::rename(f.string() + ".new", f);
         },
         theirs},
        {"removed", [](const fs::path& f) { fs::remove(f); }, std::nullopt},
        // Nothing but the bytes tell: caught once the replacement hands the file back.
        {"rewritten in place with the same size and time",
         [](const fs::path& f) {
             const auto time = fs::last_write_time(f);
             WriteBytes(f, "OLD\r\n");
             fs::last_write_time(f, time);
         },
         "OLD\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vemo_test::ScratchDir dir;
        const fs::path file = dir / "JWC_TEMP.TXT";
        WriteBytes(file, "old\r\n");
        const Outcome outcome = SaveWith(file, c.meanwhile);
        EXPECT_EQ(outcome.error, FileError::None);
        EXPECT_TRUE(outcome.changed);
        if (c.left) {
            EXPECT_EQ(ReadBytes(file), *c.left);
            EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
        } else {
            EXPECT_TRUE(FolderNames(dir.path()).empty());
        }
    }
}

TEST(SaveOver, AnUnchangedFileIsReplacedAndNothingIsLeftBeside)
{
    vemo_test::ScratchDir dir;
    const fs::path file = dir / "JWC_TEMP.TXT";
    WriteBytes(file, "old\r\n");
    const Outcome outcome = SaveWith(file, nullptr);
    EXPECT_EQ(outcome.error, FileError::None);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// Read when there was none: made, unless another program made one meanwhile.
TEST(SaveOver, WhereThereWasNoFileNoneMayHaveComeMeanwhile)
{
    vemo_test::ScratchDir dir;
    const fs::path file = dir / "JWC_TEMP.TXT";
    const std::vector<std::u16string> lines{u"new"};
    FileError error = FileError::Other;
    EXPECT_EQ(platform::SaveTextLinesOver(ToProgramPath(file), lines, platform::TextEncoding::Ansi, std::nullopt,
                                          error),
              SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(file), "new\r\n");

    fs::remove(file);
    const Outcome outcome = SaveWith(file, [](const fs::path& f) { WriteBytes(f, "theirs\r\n"); });
    EXPECT_EQ(outcome.error, FileError::None);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(ReadBytes(file), "theirs\r\n");
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// Two saves over the same file as read, at the same moment: one writes, the other finds
// the file changed, and the file holds the one that wrote.
TEST(SaveOver, OfTwoSavesOverTheSameFileReadExactlyOneIsWritten)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        vemo_test::ScratchDir dir;
        const fs::path file = dir / "JWC_TEMP.TXT";
        WriteBytes(file, "old\r\n");
        const auto asRead = Stamp(file);
        ASSERT_TRUE(asRead);
        // Large enough that the two writes overlap.
        std::vector<std::u16string> lines[2];
        for (int i = 0; i < 2; ++i)
            lines[i].assign(20000, i == 0 ? u"first 0 0 10 10" : u"second 0 0 10 10");
        SaveOutcome outcomes[2];
        FileError errors[2];
        std::thread threads[2];
        for (int i = 0; i < 2; ++i)
            threads[i] = std::thread([&, i] {
                outcomes[i] = platform::SaveTextLinesOver(ToProgramPath(file), lines[i],
                                                          platform::TextEncoding::Ansi, asRead, errors[i]);
            });
        for (std::thread& t : threads)
            t.join();
        ASSERT_EQ(std::count(std::begin(outcomes), std::end(outcomes), SaveOutcome::Saved), 1);
        ASSERT_EQ(std::count(std::begin(outcomes), std::end(outcomes), SaveOutcome::Changed), 1);
        const int written = outcomes[0] == SaveOutcome::Saved ? 0 : 1;
        EXPECT_EQ(ReadBytes(file).substr(0, 6), written == 0 ? "first " : "second");
        EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
    }
}

// The hash of a stamp is xxHash64 (seed 0) of the bytes, whatever pieces they are read in:
// the reads of a file stop where the system likes, and a block split between two reads
// must hash as one.
TEST(SaveOver, TheStampsHashIsTheSameForTheBytesInAnyPieces)
{
    auto hash = [](std::string_view bytes, size_t piece) {
        platform::detail::ByteHash h;
        for (size_t at = 0; at < bytes.size(); at += piece)
            h.Add(bytes.substr(at, piece));
        return h.Value();
    };
    // The algorithm's published answers.
    EXPECT_EQ(hash("", 1), 0xef46db3751d8e999ull);
    EXPECT_EQ(hash("abc", 1), 0x44bc2cf5ad770999ull);
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += char(i * 7 + i / 13);
    EXPECT_EQ(hash(bytes, 7), 0xcae86109f50def4cull); // every step: lanes, merge, tail
    for (const size_t size : {size_t(0), size_t(3), size_t(31), size_t(32), size_t(33), size_t(100), size_t(1000)}) {
        const std::string_view some(bytes.data(), size);
        const uint64_t whole = hash(some, SIZE_MAX);
        for (const size_t piece : {1, 5, 8, 31, 32, 33, 64})
            EXPECT_EQ(hash(some, piece), whole) << size << " bytes in pieces of " << piece;
        if (size > 0) {
            std::string changed(some);
            changed[size / 2] ^= 1;
            EXPECT_NE(hash(changed, SIZE_MAX), whole) << size;
        }
    }
}

} // namespace save_over
