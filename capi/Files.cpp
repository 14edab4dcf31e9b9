// The handle's life, reading and saving, the texts of the statuses and the helpers that
// need no handle.
#include "Handle.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using capi::Guarded;

// Used only after OpenTempFile or SaveTempFile has returned false, so the value is a failure code.
int Status(JwwGaibu::TFileError error)
{
    return static_cast<int>(error); // the C codes 0..9 are TFileError's order
}

// The library's own statuses, which lie outside the file-error range, each with a text in both
// languages.
struct OwnText {
    int status;
    const char* japanese;
    const char* english;
};

// The last entry also serves as OwnTextOf's fallback, so INTERNAL has to stay last.
constexpr OwnText kOwnTexts[] = {
    {JWWGAIBU_BAD_ARGUMENT, "引数が正しくありません", "an argument is not valid"},
    {JWWGAIBU_STOPPED, "Esc キーで中止しました", "stopped by the Esc key"},
    {JWWGAIBU_INTERNAL, "ライブラリ内部のエラーです", "an unforeseen fault inside the library"},
};

// Every status's text in both languages, made once: the pointers live as long as the
// program.
struct TextTable {
    // Row 0 holds the Japanese texts and row 1 the English texts. The columns are indexed by
    // status 0..9.
    std::string file[2][10];
    TextTable()
    {
        for (int e = 0; e < 10; ++e) {
            file[0][e] = JwwGaibu::ToUtf8(
                JwwGaibu::FileErrorText(static_cast<JwwGaibu::TFileError>(e), JwwGaibu::TLanguage::Japanese));
            file[1][e] = JwwGaibu::ToUtf8(
                JwwGaibu::FileErrorText(static_cast<JwwGaibu::TFileError>(e), JwwGaibu::TLanguage::English));
        }
    }
};

const char* OwnTextOf(int status, int language)
{
    // The search starts from the last entry, so an unknown status such as 42 or -5 gets INTERNAL's
    // text. If two entries shared a status, the later one would win.
    const OwnText* text = &kOwnTexts[std::size(kOwnTexts) - 1];
    for (const OwnText& t : kOwnTexts)
        if (t.status == status)
            text = &t;
    // Any language other than JWWGAIBU_ENGLISH gets Japanese.
    return language == JWWGAIBU_ENGLISH ? text->english : text->japanese;
}

} // namespace

// Rebuilds every UTF-8 copy from the current model. Pointers handed out earlier therefore dangle
// after it runs.
void jwwgaibu_handle::CopyStrings()
{
    using JwwGaibu::ToUtf8;
    texts.clear();
    for (const JwwGaibu::TJwwEntText& t : jg.Texts())
        texts.push_back({ToUtf8(t.fo), ToUtf8(t.st)});
    dimTexts.clear();
    for (const JwwGaibu::TJwwEntDim& d : jg.Dims())
        dimTexts.push_back({ToUtf8(d.txt.fo), ToUtf8(d.txt.st)});
    blockNames.clear();
    for (const JwwGaibu::TJwwEntBlk& b : jg.Blocks())
        blockNames.push_back(ToUtf8(b.nam));
    // Always 16 group names and 256 layer names, 16 groups times 16 layers, padded with empty
    // strings when the model lists fewer. jwwgaibu_get_group and jwwgaibu_get_layer rely on these
    // sizes.
    groupNames.assign(16, {});
    for (size_t g = 0; g < groupNames.size() && g < jg.LGrpName.size(); ++g)
        groupNames[g] = ToUtf8(jg.LGrpName[g]);
    layerNames.assign(256, {});
    for (size_t l = 0; l < layerNames.size() && l < jg.LayName.size(); ++l)
        layerNames[l] = ToUtf8(jg.LayName[l]);
    zumenFile = ToUtf8(jg.ZumenFile);
    curFont = ToUtf8(jg.CurFont);
}

// Example: the 4-byte text "12.5" with size 3 writes "12" and a NUL, then returns 4. A result of
// size or more means the text was cut. A null buffer or a size of 0 writes nothing, so a call like
// that only asks for the length.
size_t capi::CopyOut(const std::string& text, char* buffer, size_t size) noexcept
{
    if (buffer != nullptr && size > 0) {
        const size_t n = std::min(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return text.size();
}

extern "C" {

const char* jwwgaibu_error_text(int status, int language)
{
    // Statuses OK..FILE_OTHER index the table. The function-local static is built on the first
    // such call. If building it throws, the next call tries again, because the static's
    // initialization never completed.
    if (status >= JWWGAIBU_OK && status <= JWWGAIBU_FILE_OTHER) {
        try {
            static const TextTable table;
            return table.file[language == JWWGAIBU_ENGLISH ? 1 : 0][status].c_str();
        } catch (...) {
            // no memory for the table: the library's own text still speaks
        }
    }
    // Statuses outside the file range reach here, as do calls where the table could not be built.
    return OwnTextOf(status, language);
}

const char* jwwgaibu_version(void)
{
    return JWWGAIBU_VERSION_STRING;
}

const char* jwwgaibu_exchange_file_path(void)
{
    try {
        // Computed on the first call and kept for the life of the program, so the pointer returned
        // stays valid.
        static const std::string path = JwwGaibu::ToUtf8(JwwGaibu::ExchangeFilePath());
        return path.c_str();
    } catch (...) {
        return "JWC_TEMP.TXT"; // no memory: the current folder's
    }
}

size_t jwwgaibu_DToStr(double value, char* buffer, size_t size)
{
    try {
        // If the conversion throws, an empty string is written when there is room, and 0 is
        // returned.
        return capi::CopyOut(JwwGaibu::ToUtf8(MyFunc::DToStr(value)), buffer, size);
    } catch (...) {
        return capi::CopyOut(std::string(), buffer, size);
    }
}

size_t jwwgaibu_FixedText(double value, int32_t decimals, char* buffer, size_t size)
{
    try {
        return capi::CopyOut(JwwGaibu::ToUtf8(JwwGaibu::FixedText(value, decimals)), buffer, size);
    } catch (...) {
        return capi::CopyOut(std::string(), buffer, size);
    }
}

jwwgaibu_handle* jwwgaibu_create(void)
{
    try {
        auto* handle = new jwwgaibu_handle;
        // The strings are copied at once, so getters that index groupNames and layerNames find 16
        // and 256 entries even before any open.
        handle->CopyStrings();
        return handle;
    } catch (...) {
        return nullptr;
    }
}

void jwwgaibu_destroy(jwwgaibu_handle* jg)
{
    delete jg;
}

int jwwgaibu_open(jwwgaibu_handle* jg, const char* path)
{
    if (jg == nullptr || path == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    return Guarded([&] {
        // The read result is kept first. S_Init and CopyStrings then run even when the read fails,
        // so the handle's strings always match whatever the model now holds.
        const bool read = jg->jg.OpenTempFile(capi::Text(path));
        // Armed here, so no C caller can forget it: the C++ S_Init, harmless twice.
        jg->jg.S_Init();
        jg->CopyStrings();
        return read ? JWWGAIBU_OK : Status(jg->jg.FileError());
    });
}

int jwwgaibu_save(jwwgaibu_handle* jg, const char* path)
{
    if (jg == nullptr || path == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    return Guarded([&] {
        // jg->lost is handed to SaveTempFile and afterwards read by jwwgaibu_lost_count and
        // jwwgaibu_lost_line.
        const bool saved = jg->jg.SaveTempFile(capi::Text(path), jg->lost);
        return saved ? JWWGAIBU_OK : Status(jg->jg.FileError());
    });
}

uint32_t jwwgaibu_system_error(const jwwgaibu_handle* jg)
{
    // A null handle reports 0.
    return jg == nullptr ? 0 : jg->jg.FileErrorCode();
}

int32_t jwwgaibu_lost_count(const jwwgaibu_handle* jg)
{
    return jg == nullptr ? 0 : static_cast<int32_t>(jg->lost.size());
}

int32_t jwwgaibu_lost_line(const jwwgaibu_handle* jg, int32_t i)
{
    // A null handle or an out-of-range index returns -1.
    if (jg == nullptr || i < 0 || static_cast<size_t>(i) >= jg->lost.size())
        return -1;
    return jg->lost[static_cast<size_t>(i)];
}

int32_t jwwgaibu_command_count(const jwwgaibu_handle* jg)
{
    return jg == nullptr ? 0 : static_cast<int32_t>(jg->jg.Commands().size());
}

const char* jwwgaibu_command(jwwgaibu_handle* jg, int32_t i)
{
    // The pointer returned points into the handle's command string. The next call overwrites that
    // string, so a caller must copy it before asking for another command.
    if (jg == nullptr || i < 0 || static_cast<size_t>(i) >= jg->jg.Commands().size())
        return nullptr;
    try {
        jg->command = JwwGaibu::ToUtf8(jg->jg.Commands()[static_cast<size_t>(i)]);
        return jg->command.c_str();
    } catch (...) {
        return nullptr;
    }
}

} // extern "C"
