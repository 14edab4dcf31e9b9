// Text files as line lists: byte-order marks, line breaks and the choice of codec.
#include "platform/TextFile.h"

#include "platform/CodeUnitScan.h"
#include "platform/detail/Os.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <cstdint>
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

// Where the next line break (CR or LF) is at or after `from` in text, or text.size().
// Code units up to U+000D are found eight at a time, then told apart.
size_t NextBreak(std::u16string_view text, size_t from)
{
    for (size_t i = FindCodeUnit(text, from, u'\r'); i < text.size(); i = FindCodeUnit(text, i + 1, u'\r'))
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    return text.size();
}

// Lines end at CR LF, LF or CR; the text after the last break is a line if not empty.
// A NUL is a control character like the others, part of its line (the reader drops it):
// a stray NUL must not cost the rest of the drawing.
void SplitLines(std::u16string_view text, const std::function<void(std::u16string_view)>& line)
{
    size_t start = 0;
    for (size_t i = NextBreak(text, 0); i < text.size(); i = NextBreak(text, i + 1)) {
        line(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        line(text.substr(start));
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

// Whether a decoder that reads a piece from its start is in its initial state at place p
// (0 < p): right after two bytes below 0x40. Such a byte is a character of its own in
// UTF-8 and in every double-byte code page, never the second byte of a pair, and also
// after an invalid lead byte, which the decoders replace alone; so the second one begins
// and ends a character.
bool AfterTwoLow(std::string_view bytes, size_t p)
{
    auto low = [&](size_t i) { return static_cast<unsigned char>(bytes[i]) < 0x40; };
    return p >= 2 && low(p - 1) && low(p - 2);
}

// Decodes a piece of UTF-8 or ANSI bytes into `out` as the decoder would decode it whole:
// ASCII (the same in UTF-8 and every ANSI code page) is widened without a conversion,
// only the parts around other bytes, from cut to cut, go through the decoder. In a
// drawing, that is the Japanese of a few texts and names, not the numbers around them.
// Returns the length of the text; `out` keeps its length from piece to piece (only its
// beginning is the text), so that it is not cleared for every piece.
size_t DecodePiece(std::string_view piece, detail::TextDecoder& decoder, std::u16string& out)
{
    if (out.size() < piece.size())
        out.resize(piece.size()); // widened ASCII: one code unit a byte
    size_t written = 0;
    // Widens the ASCII from `from` on into out, up to the first other byte; returns where
    // that is (or the end of the piece).
    auto widen = [&](size_t from) {
        size_t i = from;
        char16_t* to = out.data() + written;
#ifdef __SSE2__ // every x86-64: sixteen bytes at a time
        const __m128i zero = _mm_setzero_si128();
        for (; piece.size() - i >= 16; i += 16, to += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(piece.data() + i));
            if (_mm_movemask_epi8(v) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(v, zero));
        }
#endif
        for (; i < piece.size() && static_cast<unsigned char>(piece[i]) < 0x80; ++i)
            *to++ = char16_t(piece[i]);
        written += i - from;
        return i;
    };
    size_t done = 0; // decoded up to here, a cut
    while (done < piece.size()) {
        const size_t high = widen(done);
        if (high == piece.size())
            break;
        // The part to decode: from the last cut before the byte to the first after it. A
        // piece begins at a cut, and so does the rest after a decoded part; the ASCII
        // widened after the cut goes back.
        size_t from = high;
        while (from > done && !AfterTwoLow(piece, from) &&
               !(from == done + 1 && static_cast<unsigned char>(piece[done]) < 0x40))
            --from;
        written -= high - from;
        size_t to = high + 1;
        while (to < piece.size() && !AfterTwoLow(piece, to))
            ++to;
        const std::u16string_view text = decoder.Decode(piece.substr(from, to - from));
        if (out.size() < written + text.size() + (piece.size() - to))
            out.resize(written + text.size() + (piece.size() - to));
        std::copy(text.begin(), text.end(), out.begin() + std::ptrdiff_t(written));
        written += text.size();
        done = to;
    }
    return written;
}

// Decodes UTF-8 or ANSI bytes as they are read, piece by piece, and reports their lines:
// never the whole text at once, neither as bytes nor decoded.
class LineDecoder {
public:
    LineDecoder(TextEncoding encoding, const std::function<void(std::u16string_view)>& line)
        : decoder_(encoding == TextEncoding::Utf8), line_(line)
    {
    }

    // More bytes of the file.
    void Add(std::string_view bytes)
    {
        pending_.append(bytes);
        size_t start = 0;
        while (pending_.size() - start >= kDecodePiece) {
            const size_t end = NextCut(pending_, std::max(start + kDecodePiece - 1, searched_));
            if (end == pending_.size()) {
                searched_ = end; // no cut yet: wait for more bytes, and look only at those
                break;
            }
            Decode(std::string_view(pending_).substr(start, end - start));
            start = end;
        }
        pending_.erase(0, start);
        searched_ = searched_ > start ? searched_ - start : 0;
    }

    // The end of the file: what is left is the last piece.
    void Finish()
    {
        if (!pending_.empty())
            Decode(pending_);
        pending_.clear();
    }

private:
    void Decode(std::string_view piece)
    {
        const size_t length = DecodePiece(piece, decoder_, text_);
        SplitLines(std::u16string_view(text_).substr(0, length), line_);
    }

    detail::TextDecoder decoder_; // opened once: a missing converter fails every load alike
    const std::function<void(std::u16string_view)>& line_;
    std::string pending_;
    std::u16string text_;
    size_t searched_ = 0; // no cut before this place of pending_ (a long line being read)
};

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
    // Pieces of pure ASCII need no converter, but a missing one fails every save alike.
    encoding == TextEncoding::Utf8 ? detail::EncodeUtf8(u"a") : EncodeAnsi(u"a");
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

// The lines of the file, or of its first `limit` bytes; `cut` tells whether there was more.
std::optional<TextEncoding> ForEachLineUpTo(const std::u16string& path, FileError& error,
                                            const std::function<void(std::u16string_view)>& line,
                                            size_t limit, bool& cut)
{
    detail::SetLastFileErrorCode(0);
    cut = false;
    size_t read = 0;
    return Guarded(error, [&]() -> std::optional<TextEncoding> {
        // The first bytes decide the encoding; UTF-16 (rare) is read whole and decoded at once.
        std::string head;
        std::optional<TextEncoding> encoding;
        std::optional<LineDecoder> decoder;
        auto decide = [&] {
            if (StartsWith(head, "\xEF\xBB\xBF")) {
                encoding = TextEncoding::Utf8;
                head.erase(0, 3);
            } else if (StartsWith(head, "\xFF\xFE") || StartsWith(head, "\xFE\xFF")) {
                encoding = head[0] == '\xFE' ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
                head.erase(0, 2);
                return;
            } else {
                encoding = TextEncoding::Ansi;
            }
            decoder.emplace(*encoding, line);
            decoder->Add(head);
            head.clear();
        };
        error = detail::ReadFileChunks(path, [&](std::string_view bytes) {
            if (bytes.size() > limit - read) {
                bytes = bytes.substr(0, limit - read);
                cut = true;
            }
            read += bytes.size();
            if (decoder) {
                decoder->Add(bytes);
                return !cut;
            }
            head.append(bytes);
            if (!encoding && head.size() >= 3)
                decide();
            return !cut;
        });
        if (error != FileError::None)
            return std::nullopt;
        if (!encoding)
            decide(); // a file of fewer than three bytes
        if (decoder)
            decoder->Finish();
        else
            SplitLines(DecodeUtf16(head, *encoding == TextEncoding::Utf16BE), line);
        return encoding;
    });
}

} // namespace

std::optional<TextEncoding> ForEachTextLine(const std::u16string& path, FileError& error,
                                            const std::function<void(std::u16string_view)>& line)
{
    bool cut = false;
    return ForEachLineUpTo(path, error, line, SIZE_MAX, cut);
}

std::optional<TextLines> LoadTextHead(const std::u16string& path, size_t limit, FileError& error)
{
    TextLines result;
    bool cut = false;
    const auto encoding = ForEachLineUpTo(
        path, error, [&](std::u16string_view line) { result.lines.emplace_back(line); }, limit, cut);
    if (!encoding)
        return std::nullopt;
    if (cut && !result.lines.empty())
        result.lines.pop_back(); // the line the limit cut off
    result.encoding = *encoding;
    return result;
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
    detail::SetLastFileErrorCode(0);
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

SaveOutcome SaveTextLinesOver(const std::u16string& path, std::span<const std::u16string> lines,
                              TextEncoding encoding, const std::optional<FileStamp>& asRead, FileError& error)
{
    detail::SetLastFileErrorCode(0);
    if (encoding != TextEncoding::Utf8 && encoding != TextEncoding::Ansi) {
        error = FileError::Other;
        return SaveOutcome::Failed;
    }
    detail::OnlyOver only{.asRead = asRead};
    const bool done = Guarded(error, [&] {
        error = detail::ReplaceInOneStep(
            path, [&](detail::ByteSink& file) { return WriteLines(file, lines, encoding); }, only);
        return error == FileError::None;
    });
    return !done ? SaveOutcome::Failed : only.changed ? SaveOutcome::Changed : SaveOutcome::Saved;
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines, TextEncoding encoding)
{
    FileError error = FileError::None;
    return SaveTextLines(path, lines, encoding, error);
}

} // namespace platform
