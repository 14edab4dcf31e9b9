#include "platform/Cp932.h"

#include "platform/TextFile.h"

#include <array>

namespace platform {
namespace detail {
namespace {

// The row of a lead byte in kCp932Pairs, or -1 for a byte that leads no pair.
int LeadRow(unsigned char b)
{
    if (b >= 0x81 && b <= 0x9F)
        return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC)
        return b - 0xE0 + 31;
    return -1;
}

// The bytes above ASCII that are characters of their own: half-width katakana, and the
// five that Windows maps into the private use area or onto U+0080. 0 for a lead byte.
char16_t SingleByte(unsigned char b)
{
    if (b >= 0xA1 && b <= 0xDF)
        return char16_t(0xFF61 + (b - 0xA1));
    switch (b) {
    case 0x80: return u'\u0080';
    case 0xA0: return u'\uF8F0';
    case 0xFD: return u'\uF8F1';
    case 0xFE: return u'\uF8F2';
    case 0xFF: return u'\uF8F3';
    default: return 0;
    }
}

// For each code unit its bytes (one byte, or lead << 8 | trail), 0 for none. A character
// with two codes takes the one Windows writes: JIS X 0208 before the NEC row 13, IBM's
// extension before NEC's selection of it (lead bytes 0xED, 0xEE), so those come last.
const std::array<uint16_t, 0x10000>& EncodeTable()
{
    static const std::array<uint16_t, 0x10000> table = [] {
        std::array<uint16_t, 0x10000> t{};
        for (unsigned b = 0x80; b <= 0xFF; ++b)
            if (const char16_t c = SingleByte(static_cast<unsigned char>(b)))
                t[c] = static_cast<uint16_t>(b);
        auto addLead = [&](unsigned lead) {
            const int row = LeadRow(static_cast<unsigned char>(lead));
            for (int k = 0; k < kCp932Trails; ++k)
                if (const uint16_t c = kCp932Pairs[row][k]; c != 0 && t[c] == 0)
                    t[c] = static_cast<uint16_t>(lead << 8 | (0x40u + unsigned(k)));
        };
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead)
            if (LeadRow(static_cast<unsigned char>(lead)) >= 0 && lead != 0xED && lead != 0xEE)
                addLead(lead);
        addLead(0xED);
        addLead(0xEE);
        return t;
    }();
    return table;
}

} // namespace

std::u16string DecodeCp932(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text += char16_t(b);
        } else if (const char16_t single = SingleByte(b)) {
            text += single;
        } else {
            const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
            const uint16_t c = trail >= 0x40 && trail <= 0xFC ? kCp932Pairs[LeadRow(b)][trail - 0x40] : 0;
            text += c != 0 ? char16_t(c) : u'\uFFFD';
            if (c != 0)
                ++i;
        }
    }
    return text;
}

std::string EncodeCp932(std::u16string_view text)
{
    const std::array<uint16_t, 0x10000>& table = EncodeTable();
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t c : text) {
        const uint16_t code = c < 0x80 ? c : table[c];
        if (c >= 0x80 && code == 0)
            bytes += '?';
        else if (code > 0xFF)
            bytes += {char(code >> 8), char(code & 0xFF)};
        else
            bytes += char(code);
    }
    return bytes;
}

} // namespace detail

std::u16string DecodeAnsi(std::string_view bytes) { return detail::DecodeCp932(bytes); }
std::string EncodeAnsi(std::u16string_view text) { return detail::EncodeCp932(text); }

} // namespace platform
