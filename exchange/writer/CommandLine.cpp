#include "exchange/detail/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
    char16_t* const start = text_.data() + length_;
    char16_t* const end = MyFunc::detail::FormatDouble(value, start);
    length_ = size_t(end - text_.data());
    // One comparison for every value the host can take (NaN fails it too); only the
    // largest values are read back.
    if (!(std::fabs(value) < 1e308) && !(std::isfinite(value) && ReadsBack(start, end)))
        sendable_ = false;
    return *this;
}

// Whether the text reads as a finite double: a rounding up past the largest double does not.
bool CommandLine::ReadsBack(const char16_t* from, const char16_t* to) const
{
    char narrow[MyFunc::detail::kDoubleTextMax];
    const size_t n = std::min(size_t(to - from), sizeof narrow);
    std::transform(from, from + n, narrow, [](char16_t c) { return char(c); });
    double read = 0;
    const auto [end, error] = std::from_chars(narrow, narrow + n, read);
    return error == std::errc() && end == narrow + n && std::isfinite(read);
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
