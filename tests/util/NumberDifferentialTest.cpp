// The fast number conversions against the plain ones they replaced (ReferenceNumbers.h):
// the same text for every double and the same value for every text, over millions of
// values of every kind: random bits, CAD coordinates, the edges of each decimal rounding.
// With VEMO_NUMBER_TABLES=brief (ctest sets it under Wine and the sanitizers, where the
// whole tables take minutes) the random kinds keep their first thousands, in which every
// branch of the conversions is taken, and the edge kinds stay whole.
#include "MyFunc.h"
#include "ReferenceNumbers.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Stops after the first few differences: one is enough to see the fault.
class Differences {
public:
    template <typename Value, typename Got, typename Want>
    void Check(const Value& value, const Got& got, const Want& want)
    {
        if (got == want)
            return;
        if (++count_ <= 5)
            ADD_FAILURE() << ::testing::PrintToString(value) << ": got " << ::testing::PrintToString(got)
                          << ", expected " << ::testing::PrintToString(want);
    }
    ~Differences() { EXPECT_EQ(count_, 0); }

private:
    int count_ = 0;
};

// How many of a random kind: all of them, or a hundredth in the brief run.
int Many(int all)
{
    const char* tables = std::getenv("VEMO_NUMBER_TABLES");
    return tables && std::strcmp(tables, "brief") == 0 ? all / 100 : all;
}

std::vector<double> Values()
{
    std::vector<double> v;
    std::mt19937_64 random(20261215);
    for (int i = 0; i < Many(1'000'000); ++i) // every exponent, every sign, subnormals
        v.push_back(std::bit_cast<double>(random()));
    std::uniform_real_distribution<double> cad(-1e6, 1e6);
    for (int i = 0; i < Many(1'000'000); ++i)
        v.push_back(cad(random));
    // Values with few digits and their neighbours: 16th digits of 4, 5 and 6, carries
    // through nines, exact halves.
    for (int i = 0; i < Many(200'000); ++i) {
        const auto digits = double(random() % 10'000'000'000'000'000u);
        const double scale = std::pow(10.0, int(random() % 60) - 30);
        const double d = digits * scale;
        v.insert(v.end(), {d, std::nextafter(d, 0.0), std::nextafter(d, INFINITY), -d});
    }
    for (int e = -1075; e <= 1024; ++e) {
        const double p = std::ldexp(1.0, e);
        v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    for (int e = -330; e <= 310; ++e) {
        const double p = std::pow(10.0, e);
        v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), 9.999999999999995 * p,
                           9.9999999999999949 * p, 5 * p, 1.5 * p});
    }
    v.insert(v.end(), {0.0, -0.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                       std::numeric_limits<double>::denorm_min(), INFINITY, -INFINITY,
                       std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()});
    return v;
}

TEST(NumberDifferential, DToStrWritesWhatThePlainConversionWrote)
{
    Differences differences;
    for (const double d : Values())
        differences.Check(d, MyFunc::DToStr(d), reference::DToStr(d));
}

TEST(NumberDifferential, TheBufferFormIsDToStr)
{
    Differences differences;
    char16_t buffer[MyFunc::detail::kDoubleTextMax];
    for (const double d : Values()) {
        const std::u16string text(buffer, MyFunc::detail::FormatDouble(d, buffer));
        differences.Check(d, text, reference::DToStr(d));
    }
}

// Texts the plain conversion wrote, with more and fewer digits, and in other spellings.
std::vector<std::u16string> Texts()
{
    std::vector<std::u16string> texts;
    std::mt19937_64 random(99);
    const auto values = Values();
    for (size_t i = 0; i < values.size(); i += 3) {
        const std::u16string t = reference::DToStr(values[i]);
        texts.push_back(t);
        if (t.find(u'E') == std::u16string::npos && t.size() > 3)
            texts.push_back(t + u"123456789"); // beyond 19 digits: the rounded steps
    }
    const char16_t alphabet[] = u"0123456789.eE+- $x";
    for (int i = 0; i < Many(300'000); ++i) {
        std::u16string t;
        const int length = int(random() % 30);
        for (int k = 0; k < length; ++k)
            t += alphabet[random() % (std::size(alphabet) - 1)];
        texts.push_back(t);
    }
    for (int i = 0; i < Many(100'000); ++i) {
        std::u16string digits;
        const int length = 15 + int(random() % 15); // around 2^64
        for (int k = 0; k < length; ++k)
            digits += char16_t(u'0' + random() % 10);
        texts.push_back(digits);
        texts.push_back(u"-" + digits + u"e-" + reference::IToStr(int32_t(random() % 40)));
        texts.push_back(digits.substr(0, 5) + u"." + digits.substr(5) + u"E" + reference::IToStr(int32_t(random() % 600) - 300));
    }
    // Code units that are digits in their low byte or in their low nibble only, among
    // digits read several at a time: never taken for digits.
    // In every place of a short text and of a coordinate as long as the host writes.
    for (const std::u16string base : {u"123456.78901", u"-1234567.8901234567"})
        for (const char16_t odd : {u'\u0130', u'\u0230', u'\uFF11', u'/', u':', u'\u3030', u'\u0139'})
            for (size_t at = 0; at <= base.size(); ++at) {
                std::u16string t = base;
                t.insert(t.begin() + std::ptrdiff_t(at), odd);
                texts.push_back(t);
                t[at] = u'7';
                texts.push_back(t);
            }
    for (const char16_t* t : {u"00000000000000000000000012", u"-000000000002147483648", u"0002147483648",
                              u"0000000000000000000000000", u"+0002147483647", u"-00000000000000000000002147483649",
                              u"18446744073709551616000", u"4294967296", u"-4294967295"})
        texts.push_back(t);
    // Spellings the random texts of the brief run may miss: "0X", a sign before a lone
    // zero, an exponent without digits or with "E", a number with something after it,
    // short and beyond 19 digits.
    for (const char16_t* t : {u"0X1f", u"-0x7FFFFFFF", u"+0", u" 0", u"1e", u"2.5E+", u"3e-x", u"12$", u"4.5x",
                              u"6 7", u" 1.5E3", u"+2E-2", u"+1.5e3x", u"12345678901234567890.5E3",
                              u"1234567890123456789012x", u"1234567890123456789012e5x"})
        texts.push_back(t);
    texts.push_back(u"18446744073709551615");
    texts.push_back(u"18446744073709551616");
    texts.push_back(u"1844674407370955161.5");
    texts.push_back(u"99999999999999999999999999");
    for (int32_t n : {0, 1, -1, 42, INT32_MAX, INT32_MIN, 2147483, -999999})
        texts.push_back(reference::IToStr(n));
    return texts;
}

TEST(NumberDifferential, StrToDReadsWhatThePlainConversionRead)
{
    Differences differences;
    for (const auto& t : Texts()) {
        const double got = MyFunc::StrToD(t);
        const double want = reference::StrToD(t);
        differences.Check(t, std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want));
    }
}

TEST(NumberDifferential, StrToIReadsWhatThePlainConversionRead)
{
    Differences differences;
    for (const auto& t : Texts())
        differences.Check(t, MyFunc::StrToI(t), reference::StrToI(t));
}

} // namespace
