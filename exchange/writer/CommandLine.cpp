#include "exchange/detail/CommandLine.h"

namespace JwwGaibu::detail {

std::u16string HexNumber(int32_t value)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    auto bits = static_cast<uint32_t>(value);
    std::u16string reversed;
    do {
        reversed.push_back(digits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    return {reversed.rbegin(), reversed.rend()};
}

void CommandLine::Separate()
{
    // A bare line (no keyword) starts with its first value.
    if (!text_.empty())
        text_.push_back(u' ');
}

CommandLine& CommandLine::operator<<(double value)
{
    Separate();
    text_ += MyFunc::DToStr(value);
    return *this;
}

CommandLine& CommandLine::operator<<(int32_t value)
{
    Separate();
    text_ += MyFunc::IToStr(value);
    return *this;
}

} // namespace JwwGaibu::detail
