// Encodings off Windows: the host's ANSI code page is CP932 (Japanese Windows), via iconv.
#include "platform/TextFile.h"

#include "platform/Iconv_linux.h"
#include "platform/detail/Os.h"

#include <utility>

namespace platform {
namespace {

constexpr std::string_view kReplacementUtf16LE{"\xFD\xFF", 2}; // U+FFFD

// With a replacement, iconv fails only when the converter cannot be opened (glibc's
// conversion modules missing): that is a failed load or save, never an empty text.
std::string Converted(std::optional<std::string> bytes, const char* to, const char* from)
{
    if (!bytes)
        throw ConverterUnavailable(std::string("no converter from ") + from + " to " + to);
    return std::move(*bytes);
}

std::u16string Decode(const char* from, std::string_view bytes)
{
    // Skip one byte of an invalid sequence and go on, so nothing valid after it is lost.
    return detail::FromUtf16LE(
        Converted(detail::Iconv("UTF-16LE", from, bytes, 1, kReplacementUtf16LE), "UTF-16LE", from));
}

std::string Encode(const char* to, std::u16string_view text, std::string_view replacement)
{
    return Converted(detail::Iconv(to, "UTF-16LE", detail::AsBytes(text), 2, replacement), to, "UTF-16LE");
}

} // namespace

std::u16string DecodeAnsi(std::string_view bytes) { return Decode("CP932", bytes); }

// What Windows writes for a character the code page lacks.
std::string EncodeAnsi(std::u16string_view text) { return Encode("CP932", text, "?"); }

std::u16string detail::DecodeUtf8(std::string_view bytes) { return Decode("UTF-8", bytes); }

std::string detail::EncodeUtf8(std::u16string_view text) { return Encode("UTF-8", text, "\xEF\xBF\xBD"); }

} // namespace platform
