// Text files as line lists: byte-order marks, line breaks and the choice of codec.
#include "platform/TextFile.h"

#include "platform/detail/Os.h"

namespace platform {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string text;
    text.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text += bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    if (bytes.size() % 2)
        text += u'\uFFFD'; // half a code unit at the end
    return text;
}

// Lines end at CR LF, LF or CR; the text after the last break is a line if not empty.
std::vector<std::u16string> SplitLines(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace

std::optional<TextLines> LoadTextLines(const std::u16string& path)
{
    const auto bytes = detail::ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    const std::string_view b = *bytes;

    TextLines result;
    std::u16string text;
    if (StartsWith(b, "\xEF\xBB\xBF")) {
        result.encoding = TextEncoding::Utf8;
        text = detail::DecodeUtf8(b.substr(3));
    } else if (StartsWith(b, "\xFF\xFE")) {
        result.encoding = TextEncoding::Utf16LE;
        text = DecodeUtf16(b.substr(2), false);
    } else if (StartsWith(b, "\xFE\xFF")) {
        result.encoding = TextEncoding::Utf16BE;
        text = DecodeUtf16(b.substr(2), true);
    } else {
        result.encoding = TextEncoding::Ansi;
        text = DecodeAnsi(b);
    }
    // A NUL ends the text, as it always did for the host's programs.
    if (const auto nul = text.find(u'\0'); nul != std::u16string::npos)
        text.resize(nul);
    result.lines = SplitLines(text);
    return result;
}

std::u16string Utf8ToUtf16(std::string_view bytes) { return detail::DecodeUtf8(bytes); }
std::string Utf16ToUtf8(std::u16string_view text) { return detail::EncodeUtf8(text); }

bool KeepsText(std::u16string_view line, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi: return DecodeAnsi(EncodeAnsi(line)) == line;
    case TextEncoding::Utf8: return detail::DecodeUtf8(detail::EncodeUtf8(line)) == line;
    default: return true;
    }
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines, TextEncoding encoding)
{
    if (encoding != TextEncoding::Utf8 && encoding != TextEncoding::Ansi)
        return false;
    size_t length = 0;
    for (const auto& line : lines)
        length += line.size() + 2;
    std::u16string text;
    text.reserve(length);
    for (const auto& line : lines) {
        text += line;
        text += u"\r\n";
    }
    if (encoding == TextEncoding::Utf8)
        return detail::WriteFileBytes(path, "\xEF\xBB\xBF" + detail::EncodeUtf8(text));
    return detail::WriteFileBytes(path, EncodeAnsi(text));
}

} // namespace platform
