// Finding the first code unit of a kind, eight at a time: every place of texts longer and
// shorter than eight, against a plain search.
#include "platform/CodeUnitScan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

size_t Plain(std::u16string_view text, size_t from, char16_t atMost, char16_t a, char16_t b)
{
    for (size_t i = from; i < text.size(); ++i)
        if (text[i] <= atMost || text[i] == a || text[i] == b)
            return i;
    return text.size();
}

TEST(CodeUnitScan, FindsTheFirstStopFromAnyPlace)
{
    // Code units just past the limit and with the high bit set must not stop the search
    // (an unsigned comparison); the stops are one at or below the limit and the two others.
    const char16_t fill[] = {u'x', u'!', u'\u8000', u'\uFFFF', u'\u3021', u'"' + 0x100};
    const char16_t stops[] = {u'\0', u'\t', u' ', u'"', u'='};
    for (size_t length = 0; length <= 25; ++length)
        for (const char16_t f : fill)
            for (const char16_t stop : stops)
                for (size_t at = 0; at <= length; ++at) {
                    std::u16string text(length, f);
                    if (at < length)
                        text[at] = stop;
                    for (size_t from = 0; from <= length; ++from) {
                        SCOPED_TRACE(testing::Message() << "length " << length << ", stop " << int(stop)
                                                        << " at " << at << ", from " << from);
                        ASSERT_EQ(platform::FindCodeUnit(text, from, u' ', u'"', u'='),
                                  Plain(text, from, u' ', u'"', u'='));
                        ASSERT_EQ(platform::FindCodeUnit(text, from, u'\r'), Plain(text, from, u'\r', 0, 0));
                    }
                }
}

} // namespace
