// The user's LC_NUMERIC radix character, read through a locale object of our own so that
// the process's global C locale, which others rely on, stays untouched.
#include "platform/Iconv_linux.h"
#include "platform/detail/Os.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace platform::detail {

std::u16string SystemDecimalSymbol()
{
    // The character set comes from LC_CTYPE; without a usable one, assume UTF-8.
    locale_t numeric = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", locale_t(0));
    if (!numeric)
        numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(0));
    if (!numeric)
        return u".";
    const std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
    const std::string codeset = nl_langinfo_l(CODESET, numeric);
    freelocale(numeric);

    auto text = Iconv("UTF-16LE", codeset.c_str(), radix, 1, std::nullopt);
    if (!text)
        text = Iconv("UTF-16LE", "UTF-8", radix, 1, std::nullopt);
    if (!text || text->empty())
        return u".";
    return FromUtf16LE(*text);
}

} // namespace platform::detail
