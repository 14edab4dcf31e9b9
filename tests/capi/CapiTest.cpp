// The C interface through the real shared library: the model as the structs give it, the
// commands byte for byte as the C++ library writes them, errors as statuses and texts.
#include "jwwgaibu.h"

#include <jwwgaibu/JwwGaibu.h> // by its folder: where case does not count, "JwwGaibu.h" is also the C header
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using vemo_test::ReadBytes;
using vemo_test::ScratchDir;

struct Closer {
    void operator()(jwwgaibu_handle* jg) const { jwwgaibu_destroy(jg); }
};
using Handle = std::unique_ptr<jwwgaibu_handle, Closer>;

std::string Utf8Path(const std::filesystem::path& p)
{
    return JwwGaibu::ToUtf8(vemo_test::ToProgramPath(p));
}

// The shared library polls its own Esc key, not the test program's: it is quieted too, for
// the reason QuietKeyboard.cpp gives (under Wine the key is the shared display's).
int NeverHeld(void*) { return 0; }
int Held(void*) { return 1; }

class QuietLibraryKeyboard : public testing::Environment {
public:
    void SetUp() override { jwwgaibu_set_escape_key_source(NeverHeld, nullptr); }
};

[[maybe_unused]] testing::Environment* const kQuietLibraryKeyboard =
    testing::AddGlobalTestEnvironment(new QuietLibraryKeyboard);

// A copy of an example exchange file in a folder named in Japanese with a space.
std::filesystem::path Copy(const ScratchDir& dir, const std::string& example)
{
    const auto folder = dir.path() / std::filesystem::path(u"外部変形 フォルダ");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(VEMO_EXAMPLES_DIR) / example, folder / "JWC_TEMP.TXT");
    return folder / "JWC_TEMP.TXT";
}

TEST(CInterface, ReadsTheModelOfAHostFile)
{
    ScratchDir dir;
    const auto file = Copy(dir, "host-two-scales.txt");
    Handle jg(jwwgaibu_create());
    ASSERT_EQ(jwwgaibu_open(jg.get(), Utf8Path(file).c_str()), JWWGAIBU_OK);

    jwwgaibu_header header;
    ASSERT_EQ(jwwgaibu_get_header(jg.get(), &header), JWWGAIBU_OK);
    EXPECT_EQ(header.Zusun, 1);
    EXPECT_EQ(header.MojiCode, 0); // CP932
    EXPECT_EQ(header.LGrpScale[0], 100);
    EXPECT_EQ(header.LGrpScale[1], 50);
    EXPECT_EQ(header.ZumenXsize, 420);
    EXPECT_STREQ(header.ZumenFile, "C:\\jww\\サンプル\\外構 詳細図.jww");

    jwwgaibu_name_state group, layer;
    ASSERT_EQ(jwwgaibu_get_group(jg.get(), 1, &group), JWWGAIBU_OK);
    EXPECT_STREQ(group.Name, "詳細図 1/50");
    ASSERT_EQ(jwwgaibu_get_layer(jg.get(), 0, 2, &layer), JWWGAIBU_OK);
    EXPECT_STREQ(layer.Name, "植栽");

    EXPECT_EQ(jwwgaibu_entity_count(jg.get(), JWWGAIBU_LINE), 3);
    EXPECT_EQ(jwwgaibu_entity_count(jg.get(), JWWGAIBU_CIRCLE), 1);
    EXPECT_EQ(jwwgaibu_entity_count(jg.get(), JWWGAIBU_ARC), 1);
    EXPECT_EQ(jwwgaibu_entity_count(jg.get(), 0), 5);
    jwwgaibu_line line;
    ASSERT_EQ(jwwgaibu_get_line(jg.get(), 2, &line), JWWGAIBU_OK);
    EXPECT_EQ(line.att.LGrp, 1);
    EXPECT_EQ(line.att.Col, 2);
    EXPECT_EQ(line.y2, 150);
    jwwgaibu_arc arc;
    ASSERT_EQ(jwwgaibu_get_arc(jg.get(), 0, &arc), JWWGAIBU_OK);
    EXPECT_EQ(arc.cr, 10);
    EXPECT_EQ(arc.ea, 180);
    jwwgaibu_entno entry;
    ASSERT_EQ(jwwgaibu_get_entno(jg.get(), 4, &entry), JWWGAIBU_OK);
    EXPECT_EQ(entry.yn, JWWGAIBU_ARC);

    jwwgaibu_text_kind kind;
    ASSERT_EQ(jwwgaibu_get_text_kind(jg.get(), 10, &kind), JWWGAIBU_OK);
    EXPECT_EQ(kind.mh, 10);
    EXPECT_EQ(kind.mc, 5);

    // Indices out of range are refused, never read past an array.
    EXPECT_EQ(jwwgaibu_get_line(jg.get(), 3, &line), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_get_line(jg.get(), -1, &line), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_get_text_kind(jg.get(), 0, &kind), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_get_group(jg.get(), 16, &group), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_get_solidc(jg.get(), JWWGAIBU_SOLIDO, 0, nullptr), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_get_header(nullptr, &header), JWWGAIBU_BAD_ARGUMENT);
}

// The same commands through C and through C++ write the same bytes.
TEST(CInterface, WritesWhatTheCppLibraryWrites)
{
    ScratchDir dir;
    const auto file = Copy(dir, "host-1to100.txt");
    const auto cppFile = dir.path() / "cpp.TXT";
    std::filesystem::copy_file(file, cppFile);

    Handle jg(jwwgaibu_create());
    ASSERT_EQ(jwwgaibu_open(jg.get(), Utf8Path(file).c_str()), JWWGAIBU_OK);
    JwwGaibu::TJGdata cpp;
    ASSERT_TRUE(cpp.OpenTempFile(vemo_test::ToProgramPath(cppFile)));
    cpp.S_Init();

    jwwgaibu_SendMem(jg.get(), "bz");
    cpp.SendMem(u"bz");
    jwwgaibu_S_CurAttr(jg.get());
    cpp.S_CurAttr();
    jwwgaibu_S_Text(jg.get(), 0, 1, 2, 1, 0, "配置図 é");
    cpp.S_Text(0, 1, 2, 1, 0, u"配置図 é");
    jwwgaibu_S_Arc(jg.get(), 0, 0, 10, 0, 90, 1, 0);
    cpp.S_Arc(0, 0, 10, 0, 90, 1, 0);
    jwwgaibu_S_PLineStart(jg.get());
    cpp.S_PLineStart();
    jwwgaibu_S_Line(jg.get(), 0, 0, 1.0 / 3, 0);
    cpp.S_Line(0, 0, 1.0 / 3, 0);
    jwwgaibu_S_Notice(jg.get(), "通知");
    cpp.S_Notice(u"通知");
    jwwgaibu_S_PLineEnd(jg.get());
    cpp.S_PLineEnd();
    jwwgaibu_S_EntAllp(jg.get(), 3, 4, 5, -1, -1, -1, -1, 0);
    cpp.S_EntAllp(3, 4, 5, -1, -1, -1, -1, 0);
    jwwgaibu_S_DeleteSelection(jg.get());
    cpp.S_DeleteSelection();

    ASSERT_EQ(jwwgaibu_command_count(jg.get()), static_cast<int32_t>(cpp.Commands().size()));
    EXPECT_STREQ(jwwgaibu_command(jg.get(), 0), "hd");
    EXPECT_EQ(jwwgaibu_command(jg.get(), jwwgaibu_command_count(jg.get())), nullptr);
    ASSERT_EQ(jwwgaibu_save(jg.get(), Utf8Path(file).c_str()), JWWGAIBU_OK);
    ASSERT_TRUE(cpp.SaveTempFile(vemo_test::ToProgramPath(cppFile)));
    EXPECT_EQ(ReadBytes(file), ReadBytes(cppFile));
    // é is not in CP932: its line is told.
    ASSERT_EQ(jwwgaibu_lost_count(jg.get()), 1);
    EXPECT_STREQ(jwwgaibu_command(jg.get(), jwwgaibu_lost_line(jg.get(), 0)), "配置図 é");
}

TEST(CInterface, ErrorsAreStatusesWithTexts)
{
    ScratchDir dir;
    Handle jg(jwwgaibu_create());
    const std::string missing = Utf8Path(dir.path() / std::filesystem::path(u"無い") / "JWC_TEMP.TXT");
    EXPECT_EQ(jwwgaibu_open(jg.get(), missing.c_str()), JWWGAIBU_NOT_FOUND);
    EXPECT_EQ(jwwgaibu_entity_count(jg.get(), 0), 0);
    EXPECT_EQ(jwwgaibu_save(jg.get(), missing.c_str()), JWWGAIBU_NOT_FOUND);
    EXPECT_NE(jwwgaibu_system_error(jg.get()), 0u);

    EXPECT_STREQ(jwwgaibu_error_text(JWWGAIBU_DISK_FULL, JWWGAIBU_ENGLISH), "the disk is full");
    EXPECT_STREQ(jwwgaibu_error_text(JWWGAIBU_DISK_FULL, JWWGAIBU_JAPANESE), "ディスクがいっぱいです");
    EXPECT_STREQ(jwwgaibu_error_text(JWWGAIBU_BAD_ARGUMENT, JWWGAIBU_ENGLISH), "an argument is not valid");
    EXPECT_STREQ(jwwgaibu_error_text(12345, JWWGAIBU_JAPANESE), jwwgaibu_error_text(JWWGAIBU_INTERNAL, JWWGAIBU_JAPANESE));

    EXPECT_EQ(jwwgaibu_open(nullptr, missing.c_str()), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_open(jg.get(), nullptr), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_S_Text(jg.get(), 0, 0, 0, 1, 0, nullptr), JWWGAIBU_BAD_ARGUMENT);
    EXPECT_EQ(jwwgaibu_S_Ten(nullptr, 0, 0), JWWGAIBU_BAD_ARGUMENT);
    jwwgaibu_destroy(nullptr);

    // "he" stands alone: the host draws nothing after it.
    jwwgaibu_S_Ten(jg.get(), 1, 2);
    EXPECT_EQ(jwwgaibu_S_ErrorMessage(jg.get(), "線を選んでください"), JWWGAIBU_OK);
    ASSERT_EQ(jwwgaibu_command_count(jg.get()), 1);
    EXPECT_STREQ(jwwgaibu_command(jg.get(), 0), "he線を選んでください");
}

// Esc stops a re-emission with its own status: the commands sent before it stay, its lines
// are taken back, and without the key the same call sends them.
TEST(CInterface, EscStopsTheReemission)
{
    ScratchDir dir;
    const auto file = Copy(dir, "host-1to100.txt");
    Handle jg(jwwgaibu_create());
    ASSERT_EQ(jwwgaibu_open(jg.get(), Utf8Path(file).c_str()), JWWGAIBU_OK);
    jwwgaibu_S_Ten(jg.get(), 1, 2);
    const int32_t before = jwwgaibu_command_count(jg.get());

    jwwgaibu_set_escape_key_source(Held, nullptr);
    EXPECT_EQ(jwwgaibu_S_EntAll(jg.get(), -1, -1, -1, -1, -1, -1, -1, 0), JWWGAIBU_STOPPED);
    EXPECT_EQ(jwwgaibu_S_EntAllp(jg.get(), -1, -1, -1, -1, -1, -1, -1, 0), JWWGAIBU_STOPPED);
    EXPECT_EQ(jwwgaibu_command_count(jg.get()), before);
    EXPECT_STREQ(jwwgaibu_error_text(JWWGAIBU_STOPPED, JWWGAIBU_ENGLISH), "stopped by the Esc key");

    jwwgaibu_set_escape_key_source(NeverHeld, nullptr);
    EXPECT_EQ(jwwgaibu_S_EntAll(jg.get(), -1, -1, -1, -1, -1, -1, -1, 0), JWWGAIBU_OK);
    EXPECT_GT(jwwgaibu_command_count(jg.get()), before + 5);
    EXPECT_EQ(jwwgaibu_S_EntAll(nullptr, -1, -1, -1, -1, -1, -1, -1, 0), JWWGAIBU_BAD_ARGUMENT);
}

TEST(CInterface, HelpersWithoutAHandle)
{
    EXPECT_STREQ(jwwgaibu_version(), JWWGAIBU_VERSION_STRING);
    char buffer[8];
    EXPECT_EQ(jwwgaibu_DToStr(2.0 / 3, buffer, sizeof buffer), 17u); // cut, as snprintf cuts
    EXPECT_STREQ(buffer, "0.66666");
    EXPECT_EQ(jwwgaibu_FixedText(2.675, 2, buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "2.68");
    EXPECT_EQ(jwwgaibu_DToStr(1, nullptr, 0), 1u);
    const std::string beside = jwwgaibu_exchange_file_path();
    ASSERT_GT(beside.size(), 13u);
    EXPECT_EQ(beside.substr(beside.size() - 12), "JWC_TEMP.TXT");
}

// The arguments in UTF-8. Elsewhere than on Windows they are argv as it is; on Windows the
// wide command line, here the test program's own, which has no argument.
TEST(CInterface, ArgumentsInUtf8)
{
    char name[] = "command";
    char folder[] = "/tmp/外部変形 フォルダ";
    char* argv[] = {name, folder, nullptr};
    EXPECT_EQ(jwwgaibu_argument(2, argv, 1), nullptr);
    EXPECT_EQ(jwwgaibu_argument(2, argv, -1), nullptr);
#if defined(_WIN32)
    EXPECT_EQ(jwwgaibu_argument(2, argv, 0), nullptr);
#else
    EXPECT_STREQ(jwwgaibu_argument(2, argv, 0), folder);
#endif
}

} // namespace
