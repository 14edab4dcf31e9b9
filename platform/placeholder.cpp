// PLACEHOLDER until the platform layer lands: enough to link (UTF-8 only, no encodings).
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/Locale.h"
#include "platform/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
static std::filesystem::path P(const std::u16string& s) { return std::filesystem::path(s); }
std::optional<TextLines> LoadTextLines(const std::u16string& path)
{
    std::ifstream in(P(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string b((std::istreambuf_iterator<char>(in)), {});
    TextLines t;
    // A leading UTF-8 byte order mark is dropped and recorded, so saving can write it back.
    if (b.rfind("\xEF\xBB\xBF", 0) == 0) { t.encoding = TextEncoding::Utf8; b.erase(0, 3); }
    std::u16string cur; bool any = false;
    for (size_t i = 0; i < b.size(); ++i) {
        char c = b[i];
        // CR, LF and CRLF each end one line, and CRLF counts once: "a\r\nb" gives "a" and "b".
        // Each other byte becomes one char16_t of the same value.
        if (c == '\r' || c == '\n') { t.lines.push_back(cur); cur.clear(); any = false; if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i; }
        else { cur += char16_t((unsigned char)c); any = true; }
    }
    // Text after the last break is kept; a final break adds no empty line, and an empty file gives
    // no lines.
    if (any) t.lines.push_back(cur);
    return t;
}
bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines, TextEncoding encoding)
{
    std::ofstream out(P(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    if (encoding == TextEncoding::Utf8) out << "\xEF\xBB\xBF";
    // Each char16_t is narrowed to one char, and every line, the last included, ends with CRLF.
    for (auto& l : lines) { out << std::string(l.begin(), l.end()) << "\r\n"; }
    // False when opening or any write failed.
    return bool(out);
}
std::u16string DecodeAnsi(std::string_view bytes) { return std::u16string(bytes.begin(), bytes.end()); }
std::string EncodeAnsi(std::u16string_view text) { return std::string(text.begin(), text.end()); }
bool IsRegularFile(const std::u16string& path) { std::error_code ec; return std::filesystem::is_regular_file(P(path), ec); }
// False, without throwing, when nothing was removed or on an error.
bool DeleteRegularFile(const std::u16string& path) { std::error_code ec; return std::filesystem::remove(P(path), ec); }
std::u16string ExecutablePath() { return u""; }
bool EscapeKeyDown() { return false; }
void SetEscapeKeySource(std::function<bool()>) {}
std::u16string DecimalSymbol() { return u"."; }
void SetDecimalSymbol(std::u16string) {}
void ReloadDecimalSymbol() {}
} // namespace platform
