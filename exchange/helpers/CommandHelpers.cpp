// What every external command needs besides the model: where its exchange file is, UTF-8
// for its own texts and messages, and numbers with a fixed count of decimals for labels.
#include "JwwGaibu.h"

#include "platform/Files.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace JwwGaibu {

std::u16string ExchangeFilePath()
{
    // The host writes the file beside the command, not into the command's current folder.
    const std::filesystem::path exe(platform::ExecutablePath());
    return (exe.parent_path() / u"JWC_TEMP.TXT").u16string();
}

std::u16string FromUtf8(std::string_view utf8)
{
    return platform::Utf8ToUtf16(utf8);
}

std::string ToUtf8(std::u16string_view text)
{
    return platform::Utf16ToUtf8(text);
}

std::u16string FixedText(double value, int32_t decimals)
{
    if (!std::isfinite(value))
        return MyFunc::DToStr(value);
    decimals = std::clamp(decimals, 0, 15);

    // The 15 significant digits DToStr writes, as an integer digit string times 10^exp10.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text = buffer;
    const std::string digits = text.substr(0, 1) + text.substr(2, 14);
    const int exp10 = std::atoi(text.c_str() + text.find('e') + 1) - 14;

    // The value times 10^decimals, rounded half away from zero, as digits.
    std::string scaled;
    const int shift = exp10 + decimals;
    if (shift >= 0) {
        scaled = digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        const size_t dropped = static_cast<size_t>(-shift);
        const size_t kept = dropped < digits.size() ? digits.size() - dropped : 0;
        scaled = "0" + digits.substr(0, kept);
        const char first = dropped <= digits.size() ? digits[kept] : '0';
        if (first >= '5') {
            size_t i = scaled.size();
            while (scaled[--i] == '9')
                scaled[i] = '0';
            ++scaled[i];
        }
    }
    scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size()));
    const bool zero = scaled.empty();
    if (scaled.size() <= static_cast<size_t>(decimals))
        scaled.insert(0, static_cast<size_t>(decimals) + 1 - scaled.size(), '0');

    std::u16string result = (value < 0 && !zero) ? u"-" : u"";
    const size_t whole = scaled.size() - static_cast<size_t>(decimals);
    result.append(scaled.begin(), scaled.begin() + static_cast<std::ptrdiff_t>(whole));
    if (decimals > 0) {
        result += u'.';
        result.append(scaled.begin() + static_cast<std::ptrdiff_t>(whole), scaled.end());
    }
    return result;
}

} // namespace JwwGaibu
