#include "exchange/detail/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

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

CommandLine::CommandLine(std::u16string_view keyword)
{
    if (keyword.size() > 8)
        throw std::length_error("command keyword too long");
    length_ = size_t(std::copy(keyword.begin(), keyword.end(), text_.begin()) - text_.begin());
}

void CommandLine::Separate()
{
    if (text_.size() - length_ < 1 + MyFunc::detail::kDoubleTextMax)
        throw std::length_error("too many values for one command line");
    // A bare line (no keyword) starts with its first value.
    if (length_ != 0)
        text_[length_++] = u' ';
}

CommandLine& CommandLine::operator<<(double value)
{
    Separate();
    length_ = size_t(MyFunc::detail::FormatDouble(value, text_.data() + length_) - text_.data());
    return *this;
}

CommandLine& CommandLine::operator<<(int32_t value)
{
    Separate();
    char digits[12]; // "-2147483648"
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr; // locale-free
    length_ = size_t(std::copy(static_cast<const char*>(digits), end, text_.data() + length_) - text_.data());
    return *this;
}

} // namespace JwwGaibu::detail
