// Code page 932, the host's ANSI code page, as Windows converts it with no best fit: one
// table in every build, so that a file the Linux build writes has the bytes the Windows
// build writes, whatever the system's own code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::detail {

inline constexpr int kCp932Leads = 60;            // 0x81-0x9F, 0xE0-0xFC
inline constexpr int kCp932Trails = 0xFD - 0x40;  // 0x40-0xFC
extern const uint16_t kCp932Pairs[kCp932Leads][kCp932Trails]; // Cp932Table.cpp

// The code page's characters; a byte that begins none (a lead byte without a trail byte
// that completes a character of the code page) is U+FFFD, and the byte after it is read
// on its own, so that a line break is never swallowed.
std::u16string DecodeCp932(std::string_view bytes);
// A code unit the code page does not hold as itself (é, U+301C, U+2212, half a surrogate
// pair) is "?", as Windows writes it without best fit.
std::string EncodeCp932(std::u16string_view text);

} // namespace platform::detail
