// Text files as line lists: byte-order marks, line breaks and the choice of codec.
#include "platform/TextFile.h"

#include "platform/detail/Os.h"

#include <algorithm>
#include <functional>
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
// A NUL ends the text, as it always did for the host's programs. Returns false after a
// NUL: nothing after it counts.
bool SplitLines(std::u16string_view text, const std::function<void(std::u16string_view)>& line)
{
    const size_t nul = text.find(u'\0');
    const bool ended = nul != std::u16string_view::npos;
    if (ended)
        text = text.substr(0, nul);
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        line(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        line(text.substr(start));
    return !ended;
}

// Where the decoded text may be cut into pieces decoded on their own: right after a line
// feed that follows a byte below 0x40 (or its CR). Such a byte is never part of a
// multi-byte character in UTF-8 or a double-byte code page, so every decoder is back in
// its initial state there, and the cut is also a line break: the pieces give the lines
// of the whole text decoded at once.
size_t NextCut(std::string_view bytes, size_t from)
{
    for (size_t i = std::max<size_t>(from, 1); i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        const auto before = static_cast<unsigned char>(bytes[i - 1]);
        const auto beforeBreak = before == '\r' && i >= 2 ? static_cast<unsigned char>(bytes[i - 2]) : before;
        if (beforeBreak < 0x40)
            return i + 1;
    }
    return bytes.size();
}

// Pieces of the file are decoded once they hold this many bytes (up to the next cut).
constexpr size_t kDecodePiece = 1 << 16;

// ASCII is the same in UTF-8 and in every ANSI code page: widened without a conversion.
bool WidenAscii(std::string_view bytes, std::u16string& out)
{
    out.resize(bytes.size());
    unsigned char all = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        all |= b;
        out[i] = char16_t(b);
    }
    return all < 0x80;
}

// The lines of UTF-8 or ANSI bytes, decoded piece by piece: never a second copy of the
// whole text.
void ForEachLineOf(std::string_view bytes, TextEncoding encoding, const std::function<void(std::u16string_view)>& line)
{
    std::u16string text;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = NextCut(bytes, start + kDecodePiece - 1);
        const std::string_view piece = bytes.substr(start, end - start);
        if (!WidenAscii(piece, text))
            text = encoding == TextEncoding::Utf8 ? detail::DecodeUtf8(piece) : DecodeAnsi(piece);
        if (!SplitLines(text, line))
            return;
        start = end;
    }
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

std::optional<TextEncoding> ForEachTextLine(const std::u16string& path, FileError& error,
                                            const std::function<void(std::u16string_view)>& line)
{
    return Guarded(error, [&]() -> std::optional<TextEncoding> {
        const auto bytes = detail::ReadFileBytes(path, error);
        if (!bytes)
            return std::nullopt;
        const std::string_view b = *bytes;
        if (StartsWith(b, "\xEF\xBB\xBF")) {
            ForEachLineOf(b.substr(3), TextEncoding::Utf8, line);
            return TextEncoding::Utf8;
        }
        if (StartsWith(b, "\xFF\xFE") || StartsWith(b, "\xFE\xFF")) {
            const bool bigEndian = b[0] == '\xFE';
            SplitLines(DecodeUtf16(b.substr(2), bigEndian), line);
            return bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        }
        ForEachLineOf(b, TextEncoding::Ansi, line);
        return TextEncoding::Ansi;
    });
}

std::optional<TextLines> LoadTextLines(const std::u16string& path, FileError& error)
{
    TextLines result;
    const auto encoding =
        ForEachTextLine(path, error, [&](std::u16string_view line) { result.lines.emplace_back(line); });
    if (!encoding)
        return std::nullopt;
    result.encoding = *encoding;
    return result;
}

std::optional<TextLines> LoadTextLines(const std::u16string& path)
{
    FileError error = FileError::None;
    return LoadTextLines(path, error);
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
