// How the writer spells numbers and joins the values of one command line.
#pragma once

#include "MyFunc.h"

#include <cstdint>
#include <string>

namespace JwwGaibu::detail {

// Group and layer numbers: upper-case hexadecimal, no leading zeros; a negative value
// shows its 32-bit two's complement.
std::u16string HexNumber(int32_t value);

// Builds "keyword v1 v2 ...": every value after one space, reals by DToStr, integers
// by IToStr.
class CommandLine {
public:
    explicit CommandLine(std::u16string keyword) : text_(std::move(keyword)) {}
    CommandLine& operator<<(double value);
    CommandLine& operator<<(int32_t value);
    const std::u16string& str() const { return text_; }

private:
    void Separate();
    std::u16string text_;
};

} // namespace JwwGaibu::detail
