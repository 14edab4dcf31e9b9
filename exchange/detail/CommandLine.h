// How the writer spells numbers and joins the values of one command line.
#pragma once

#include "MyFunc.h"
#include "util/NumberText.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace JwwGaibu::detail {

// Group and layer numbers: upper-case hexadecimal, no leading zeros; a negative value
// shows its 32-bit two's complement.
std::u16string HexNumber(int32_t value);

// Builds "keyword v1 v2 ...": every value after one space, reals by DToStr, integers
// by IToStr. The line is put together in place and becomes a string once, in str():
// a point command costs one allocation, the line the command buffer keeps.
// A real the host cannot read back (NaN, an infinity, or a value whose 15 digits round
// past the largest double, as 1.7976931348623157e308 to "1.79769313486232E308") makes
// the line unsendable: the command that builds it sends nothing, as for degenerate
// geometry.
class CommandLine {
public:
    static constexpr size_t kMaxValues = 12; // more than any command sends

    explicit CommandLine(std::u16string_view keyword);
    CommandLine& operator<<(double value);
    CommandLine& operator<<(int32_t value);
    std::u16string str() const { return {text_.data(), length_}; }
    bool Sendable() const { return sendable_; }

private:
    void Separate();
    bool ReadsBack(const char16_t* from, const char16_t* to) const;
    // A keyword of up to 8 code units and the values, each after its space.
    std::array<char16_t, 8 + kMaxValues * (1 + MyFunc::detail::kDoubleTextMax)> text_;
    size_t length_ = 0;
    bool sendable_ = true;
};

} // namespace JwwGaibu::detail
