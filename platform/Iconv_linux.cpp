#include "platform/Iconv_linux.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace platform::detail {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

} // namespace

std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in, size_t unitSize,
                                 std::optional<std::string_view> replacement)
{
    Converter converter(to, from);
    if (!converter.ok())
        return std::nullopt;
    std::string out(in.size() * 2 + 16, '\0');
    size_t written = 0;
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
        const size_t rc = reset ? iconv(converter.get(), nullptr, nullptr, &outPtr, &outLeft)
                                : iconv(converter.get(), &inPtr, &inLeft, &outPtr, &outLeft);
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
        if ((errno != EILSEQ && errno != EINVAL) || !replacement)
            return std::nullopt;
        // An invalid or unmappable unit, or one cut off at the end: replace and go on.
        const size_t skip = std::min(unitSize, inLeft);
        inPtr += skip;
        inLeft -= skip;
        replacing = true;
    }
    out.resize(written);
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

std::optional<std::string> NativePath(const std::u16string& path)
{
    if (path.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    return Iconv("UTF-8", "UTF-16LE", AsBytes(path), 2, std::nullopt);
}

} // namespace platform::detail
