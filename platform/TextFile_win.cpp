// UTF-8 on Windows, by the system's own conversions. The host's ANSI code page, CP932, is
// the library's own table in every build (Cp932.cpp): the system's ANSI code page may be
// another, and its conversion would best-fit what 932 lacks.
#include "platform/TextFile.h"

#include "platform/Cp932.h"
#include "platform/detail/Os.h"

#include <climits>
#include <stdexcept>
#include <windows.h>

namespace platform {
namespace {

// Invalid sequences come out as the system's replacement character; never an error.
std::u16string Decode(UINT codePage, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    if (bytes.size() > INT_MAX) // beyond what one conversion call takes: a failed load
        throw std::length_error("text too long to convert");
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    if (n <= 0) // only a code page the system lacks fails here: never an empty text instead
        throw ConverterUnavailable("no conversion from the code page");
    std::wstring wide(size_t(n), L'\0');
    if (MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), n) != n)
        throw ConverterUnavailable("the conversion from the code page failed");
    return std::u16string(wide.begin(), wide.end());
}

// Characters the code page lacks become the system's default character ('?').
std::string Encode(UINT codePage, std::u16string_view text)
{
    if (text.empty())
        return {};
    if (text.size() > INT_MAX) // beyond what one conversion call takes: a failed save
        throw std::length_error("text too long to convert");
    const std::wstring wide(text.begin(), text.end());
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        throw ConverterUnavailable("no conversion to the code page");
    std::string bytes(size_t(n), '\0');
    if (WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), bytes.data(), n, nullptr, nullptr) != n)
        throw ConverterUnavailable("the conversion to the code page failed");
    return bytes;
}

} // namespace

std::u16string detail::DecodeUtf8(std::string_view bytes) { return Decode(CP_UTF8, bytes); }

// The system's conversions keep no state between calls: the "converter" is the code page.
struct detail::TextDecoder::Converter {
    bool utf8; // else the code page's own table
    std::u16string text;
};

detail::TextDecoder::TextDecoder(bool utf8) : converter_(new Converter{utf8, {}})
{
}

detail::TextDecoder::~TextDecoder() = default;

std::u16string_view detail::TextDecoder::Decode(std::string_view bytes)
{
    converter_->text = converter_->utf8 ? platform::Decode(CP_UTF8, bytes) : DecodeCp932(bytes);
    return converter_->text;
}
std::string detail::EncodeUtf8(std::u16string_view text) { return Encode(CP_UTF8, text); }

} // namespace platform
