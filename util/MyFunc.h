// MyFunc: the helper unit of the exchange library.
//
// Tolerant number conversions (they define how numbers look in the exchange file),
// 0-based string helpers on UTF-16 code units, plane geometry, the ESC key poll and
// colour packing. Every function is reentrant; none keeps state of its own.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

// Positions and values of the exchange format are computed with a 64-bit significand
// and rounded to double where they are stored. A compiler whose long double is a plain
// double (MSVC) would silently change the numbers written to the host.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the JwwGaibu library needs an x87 extended-precision long double (GCC, Clang or mingw-w64 on x86-64; not MSVC)");

namespace MyFunc {

/// Reads a 32-bit integer: leading spaces, one sign, decimal digits or a hexadecimal
/// number after "$", "x", "X", "0x" or "0X"; anything else reads as 0.
/// Example: StrToI(u"  42") == 42, StrToI(u"$FFFFFFFF") == -1, StrToI(u"42 ") == 0.
int32_t StrToI(const std::u16string& s);

/// Decimal text of n. Example: IToStr(-42) == u"-42".
std::u16string IToStr(int32_t n);

/// Reads a double with "." as decimal separator and an optional exponent; unreadable
/// text and values beyond the double range read as 0.
/// Example: StrToD(u"-.5") == -0.5, StrToD(u"1,5") == 0.
double StrToD(const std::u16string& s);

/// General number format with 15 significant digits, halves rounded away from zero,
/// "." as decimal symbol whatever the user's region. Example: DToStr(1e-5) == u"1E-5", DToStr(2.0 / 3) == u"0.666666666666667".
std::u16string DToStr(double d);

/// (x, y) turned by ang degrees counter-clockwise about (cx, cy).
void RotPoint(double x, double y, double cx, double cy, double ang, double& rx, double& ry);

/// Direction of (dx, dy) in radians, in [0, 2 pi); 0 for a vector shorter than 1e-14
/// in both coordinates and for a direction within 1e-10 of 0.
double GetAngle(double dx, double dy);

/// Distance between (x1, y1) and (x2, y2).
double GetLength(double x1, double y1, double x2, double y2);

/// True when a and b differ by at most 1e-10.
bool IsSame(double a, double b);

/// Number of UTF-16 code units of s.
int32_t StrLen(const std::u16string& s);
/// The code unit at 0-based position i (0 <= i < StrLen(s)).
std::u16string StrAt(const std::u16string& s, int32_t i);
/// 0-based position of sub in s, or -1 (also for an empty sub or s). Note the order.
int32_t StrPos(const std::u16string& sub, const std::u16string& s);
/// s from position i to the end (a negative i counts as 0).
std::u16string StrFrom(const std::u16string& s, int32_t i);
/// At most n code units of s from position i (a negative i counts as 0).
std::u16string StrMid(const std::u16string& s, int32_t i, int32_t n);

/// s without ideographic spaces, spaces and control characters.
std::u16string DelSpace(const std::u16string& s);
/// True for printable ASCII and half-width katakana.
bool IsHankaku(const std::u16string& s);
/// 1 for a high surrogate, 2 for a low surrogate, 0 otherwise (first code unit; s not empty).
int32_t SurrogateKind(const std::u16string& s);

/// True when a file (not a folder) of that name exists.
bool IsFile(const std::u16string& name);
/// Deletes the file; false for every failure, never throws.
bool DelFile(const std::u16string& name);
/// True while the Esc key is held down.
bool EscPressed();

/// r + g * 256 + b * 65536 modulo 2^32 as a signed value; nothing is masked.
int32_t RGBCol(int32_t r, int32_t g, int32_t b);

} // namespace MyFunc
