// PLACEHOLDER until the helper unit lands: enough to link and run other units' tests.
#include "MyFunc.h"

#include "platform/Files.h"
#include "platform/Keyboard.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace MyFunc {

// Each UTF-16 unit is cast to one char, so only ASCII text keeps its meaning; Widen maps each byte
// back to one unit.
static std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }
static std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

int32_t StrToI(const std::u16string& s)
{
    // A text counts only when the whole narrowed string is consumed. Any exception thrown by
    // std::stoll, for no digits or a value beyond long long, gives 0.
    try { size_t n = 0; auto v = std::stoll(Narrow(s), &n, 10); return n == s.size() ? int32_t(v) : 0; } catch (...) { return 0; }
}
std::u16string IToStr(int32_t n) { return Widen(std::to_string(n)); }
double StrToD(const std::u16string& s)
{
    // Same rule as StrToI: partial reads and exceptions from std::stod give 0.
    try { size_t n = 0; auto v = std::stod(Narrow(s), &n); return n == s.size() ? v : 0; } catch (...) { return 0; }
}
std::u16string DToStr(double d)
{
    char b[64];
    // "%.15G" writes 15 significant digits, drops trailing zeros, and switches to exponent form
    // with an upper-case E when the decimal exponent is below -4 or at least 15.
    std::snprintf(b, sizeof b, "%.15G", d);
    return Widen(b);
}
void RotPoint(double x, double y, double cx, double cy, double ang, double& rx, double& ry)
{
    // t is ang scaled to radians; its cosine and sine rotate the offset from (cx, cy) in long
    // double before rounding to double.
    long double t = ang * 0.017453292519943277778L;
    rx = double(cx + cosl(t) * (x - cx) - sinl(t) * (y - cy));
    ry = double(cy + sinl(t) * (x - cx) + cosl(t) * (y - cy));
}
// atan2 gives (-pi, pi]; a full-turn constant is added to negative results to bring them up to the
// positive range.
double GetAngle(double dx, double dy) { double r = std::atan2(dy, dx); return r < 0 ? r + 6.28318530717958 : r; }
double GetLength(double x1, double y1, double x2, double y2) { return double(sqrtl((long double)(x2 - x1) * (x2 - x1) + (long double)(y2 - y1) * (y2 - y1))); }
bool IsSame(double a, double b) { return fabsl((long double)a - b) <= 1e-10L; }
int32_t StrLen(const std::u16string& s) { return int32_t(s.size()); }
std::u16string StrAt(const std::u16string& s, int32_t i) { return s.substr(size_t(i), 1); }
// An empty sub returns -1 before find, which would otherwise report position 0.
int32_t StrPos(const std::u16string& sub, const std::u16string& s) { if (sub.empty()) return -1; auto p = s.find(sub); return p == s.npos ? -1 : int32_t(p); }
std::u16string StrFrom(const std::u16string& s, int32_t i) { if (i < 0) i = 0; return size_t(i) >= s.size() ? u"" : s.substr(size_t(i)); }
// substr stops at the end of s, so a large n needs no clamping.
std::u16string StrMid(const std::u16string& s, int32_t i, int32_t n) { if (i < 0) i = 0; if (n <= 0 || size_t(i) >= s.size()) return u""; return s.substr(size_t(i), size_t(n)); }
std::u16string DelSpace(const std::u16string& s) { std::u16string r; for (auto c : s) if (c != u'\u3000' && c > u' ') r += c; return r; }
// Whole strings compare lexicographically with the range bounds, so a longer text is judged by its
// leading units.
bool IsHankaku(const std::u16string& s) { return !s.empty() && ((s >= u" " && s <= u"~") || (s >= u"\uFF61" && s <= u"\uFF9F")); }
int32_t SurrogateKind(const std::u16string& s) { auto c = s[0]; return c >= 0xD800 && c <= 0xDBFF ? 1 : c >= 0xDC00 && c <= 0xDFFF ? 2 : 0; }
bool IsFile(const std::u16string& name) { return !name.empty() && platform::IsRegularFile(name); }
bool DelFile(const std::u16string& name) { return !name.empty() && platform::DeleteRegularFile(name); }
bool EscPressed() { return platform::EscapeKeyDown(); }
// Example: RGBCol(255, 0, 0) is 255 and RGBCol(0, 0, 255) is 16711680; unsigned arithmetic wraps
// modulo 2^32.
int32_t RGBCol(int32_t r, int32_t g, int32_t b) { return int32_t(uint32_t(r) + uint32_t(g) * 256u + uint32_t(b) * 65536u); }

} // namespace MyFunc
