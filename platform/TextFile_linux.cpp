// UTF-8 off Windows, via iconv. The host's ANSI code page, CP932, is the library's own
// table in every build (Cp932.cpp).
#include "platform/TextFile.h"

#include "platform/Cp932.h"
#include "platform/Iconv_linux.h"
#include "platform/detail/Os.h"

#include <cstring>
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

std::u16string detail::DecodeUtf8(std::string_view bytes) { return Decode("UTF-8", bytes); }

struct detail::TextDecoder::Converter {
    std::optional<IconvConverter> iconv; // UTF-8; none for the code page's own table
    std::string bytes;                   // UTF-16LE
    std::u16string text;
};

detail::TextDecoder::TextDecoder(bool utf8) : converter_(new Converter)
{
    if (!utf8)
        return;
    converter_->iconv.emplace("UTF-16LE", "UTF-8");
    if (!converter_->iconv->ok())
        throw ConverterUnavailable("no converter from UTF-8 to UTF-16LE");
}

detail::TextDecoder::~TextDecoder() = default;

std::u16string_view detail::TextDecoder::Decode(std::string_view bytes)
{
    Converter& c = *converter_;
    if (!c.iconv) {
        c.text = DecodeCp932(bytes);
        return c.text;
    }
    c.bytes.clear();
    // As Decode above: one byte of an invalid sequence skipped at a time.
    if (!c.iconv->Append(bytes, 1, kReplacementUtf16LE, c.bytes))
        throw ConverterUnavailable("conversion from UTF-8 to UTF-16LE failed");
    c.text.resize(c.bytes.size() / 2);
    std::memcpy(c.text.data(), c.bytes.data(), c.text.size() * sizeof(char16_t));
    return c.text;
}

std::string detail::EncodeUtf8(std::u16string_view text) { return Encode("UTF-8", text, "\xEF\xBF\xBD"); }

} // namespace platform
