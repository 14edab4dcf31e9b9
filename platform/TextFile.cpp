// Text files as line lists: byte-order marks, line breaks and the choice of codec.
#include "platform/TextFile.h"

#include "platform/detail/Os.h"

#include <new>
#include <stdexcept>
#include <string_view>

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

TextLines Decode(std::string_view b)
{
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

// Pieces of the text are converted and written once they hold this many code units.
constexpr size_t kPiece = 1 << 16;

// ASCII is the same in UTF-8 and in every ANSI code page: copied without a conversion.
// False (and out incomplete) when the text holds anything else.
bool NarrowAscii(std::u16string_view text, std::string& out)
{
    out.resize(text.size());
    char16_t all = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        all |= text[i];
        out[i] = char(text[i]);
    }
    return all < 0x80;
}

bool WritePiece(detail::ByteSink& file, std::u16string_view text, TextEncoding encoding, std::string& bytes)
{
    if (!NarrowAscii(text, bytes))
        bytes = encoding == TextEncoding::Utf8 ? detail::EncodeUtf8(text) : EncodeAnsi(text);
    return file.Write(bytes);
}

// The lines, each with CR LF, converted and written in bounded pieces: never one copy of
// the whole text. A piece ends after a line break, or inside a line longer than a piece,
// but never between the two halves of a surrogate pair; both encodings are stateless, so
// the bytes are those of the whole text converted at once.
bool WriteLines(detail::ByteSink& file, std::span<const std::u16string> lines, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 && !file.Write("\xEF\xBB\xBF"))
        return false;
    std::u16string piece;
    piece.reserve(kPiece);
    std::string bytes;
    auto flush = [&] {
        const bool written = piece.empty() || WritePiece(file, piece, encoding, bytes);
        piece.clear();
        return written;
    };
    for (const std::u16string& line : lines) {
        std::u16string_view rest = line;
        while (piece.size() + rest.size() > kPiece) {
            if (piece.size() < kPiece) {
                size_t take = kPiece - piece.size(); // less than rest.size()
                if (rest[take - 1] >= 0xD800 && rest[take - 1] <= 0xDBFF)
                    --take; // the high half stays with its low half
                piece.append(rest.substr(0, take));
                rest.remove_prefix(take);
            }
            if (!flush())
                return false;
        }
        piece.append(rest);
        piece.append(u"\r\n");
    }
    return flush();
}

// The failures of a conversion or of memory, as the reasons a load or save reports.
template <typename Action>
auto Guarded(FileError& error, Action action) -> decltype(action())
{
    try {
        return action();
    } catch (const ConverterUnavailable&) {
        error = FileError::NoConverter;
    } catch (const std::bad_alloc&) {
        error = FileError::OutOfMemory;
    } catch (const std::length_error&) {
        error = FileError::TooLarge;
    }
    return {};
}

} // namespace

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

std::optional<TextLines> LoadTextLines(const std::u16string& path, FileError& error)
{
    return Guarded(error, [&]() -> std::optional<TextLines> {
        const auto bytes = detail::ReadFileBytes(path, error);
        if (!bytes)
            return std::nullopt;
        return Decode(*bytes);
    });
}

std::optional<TextLines> LoadTextLines(const std::u16string& path)
{
    FileError error = FileError::None;
    return LoadTextLines(path, error);
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines, TextEncoding encoding,
                   FileError& error)
{
    if (encoding != TextEncoding::Utf8 && encoding != TextEncoding::Ansi) {
        error = FileError::Other;
        return false;
    }
    return Guarded(error, [&] {
        error = detail::ReplaceInOneStep(
            path, [&](detail::ByteSink& file) { return WriteLines(file, lines, encoding); });
        return error == FileError::None;
    });
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines, TextEncoding encoding)
{
    FileError error = FileError::None;
    return SaveTextLines(path, lines, encoding, error);
}

} // namespace platform
