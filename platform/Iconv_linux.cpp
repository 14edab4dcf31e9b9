#include "platform/Iconv_linux.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace platform::detail {
namespace {

iconv_t Handle(void* cd) { return static_cast<iconv_t>(cd); }

} // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter()
{
    if (ok())
        iconv_close(Handle(cd_));
}

bool IconvConverter::ok() const { return Handle(cd_) != reinterpret_cast<iconv_t>(-1); }

bool IconvConverter::Append(std::string_view in, size_t unitSize, std::optional<std::string_view> replacement,
                            std::string& out)
{
    size_t written = out.size();
    out.resize(written + in.size() * 2 + 16);
    char* inPtr = const_cast<char*>(in.data()); // iconv's signature; it does not write
    size_t inLeft = in.size();
    bool replacing = false; // a unit was skipped; its replacement follows the reset
    while (true) {
        char* outPtr = out.data() + written;
        size_t outLeft = out.size() - written;
        // A call without input returns the converter to its initial state and writes what
        // a stateful target needs for that (ISO-2022-JP's escape back to ASCII): at the end,
        // and before a replacement, which is written in the initial state.
        const bool reset = replacing || inLeft == 0;
        const size_t rc = reset ? iconv(Handle(cd_), nullptr, nullptr, &outPtr, &outLeft)
                                : iconv(Handle(cd_), &inPtr, &inLeft, &outPtr, &outLeft);
        written = size_t(outPtr - out.data());
        if (rc != size_t(-1)) {
            if (replacing) {
                out.resize(std::max(out.size(), written + replacement->size()));
                std::memcpy(out.data() + written, replacement->data(), replacement->size());
                written += replacement->size();
                replacing = false;
            } else if (reset) {
                break; // the input is consumed and the state is back at its start
            }
            continue;
        }
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        if ((errno != EILSEQ && errno != EINVAL) || !replacement) {
            out.resize(written);
            iconv(Handle(cd_), nullptr, nullptr, nullptr, nullptr); // initial state for the next text
            return false;
        }
        // An invalid or unmappable unit, or one cut off at the end: replace and go on.
        const size_t skip = std::min(unitSize, inLeft);
        inPtr += skip;
        inLeft -= skip;
        replacing = true;
    }
    out.resize(written);
    return true;
}

std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in, size_t unitSize,
                                 std::optional<std::string_view> replacement)
{
    IconvConverter converter(to, from);
    std::string out;
    if (!converter.ok() || !converter.Append(in, unitSize, replacement, out))
        return std::nullopt;
    return out;
}

std::string_view AsBytes(std::u16string_view text)
{
    static_assert(std::endian::native == std::endian::little, "UTF-16 strings are handed to iconv as UTF-16LE");
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string FromUtf16LE(std::string_view bytes)
{
    std::u16string text(bytes.size() / 2, u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    return text;
}

// Paths are converted by hand, not through iconv: a program whose conversion modules are
// missing must still find its own files and say what went wrong.
std::optional<std::string> NativePath(const std::u16string& path)
{
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        uint32_t c = path[i];
        if (c >= 0xDC80 && c <= 0xDCFF) {
            out += char(c - 0xDC00); // a byte that was not UTF-8 (PathFromNative), as it was
            continue;
        }
        if (c == 0 || (c >= 0xDC00 && c <= 0xDFFF))
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == path.size() || path[i + 1] < 0xDC00 || path[i + 1] > 0xDFFF)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (path[++i] - 0xDC00u);
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string PathFromNative(std::string_view bytes)
{
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000}; // by length: no overlong forms
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        uint32_t c = n == 1 ? lead : n == 2 ? lead & 0x1Fu : n == 3 ? lead & 0x0Fu : lead & 0x07u;
        bool valid = n != 0 && i + n <= bytes.size();
        for (size_t k = 1; valid && k < n; ++k) {
            const auto trail = static_cast<unsigned char>(bytes[i + k]);
            valid = (trail & 0xC0) == 0x80;
            c = c << 6 | (trail & 0x3Fu);
        }
        valid = valid && c >= kSmallest[n] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!valid) {
            // Kept as the byte, as a lone surrogate that NativePath turns back into it: a
            // folder whose name is not UTF-8 (made on another system) still opens.
            out += char16_t(0xDC00 + lead);
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
        i += n;
    }
    return out;
}

} // namespace platform::detail
