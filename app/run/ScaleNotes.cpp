#include "app/run/ScaleNotes.h"

#include "MyFunc.h"
#include "platform/TextFile.h"

#include <string_view>

namespace app {

namespace {

// The blank-separated words of a line (the "hs" record holds numbers only: no quotes).
std::vector<std::u16string> Words(std::u16string_view line)
{
    std::vector<std::u16string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != u' ' && line[i] != u'\t')
            ++i;
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// As the reader tells 0 written as a number ("0", "-0.0", "0e5") from a text it reads as 0.
bool IsZeroText(std::u16string_view s)
{
    bool zero = false;
    for (const char16_t c : s) {
        if (c == u'0')
            zero = true;
        else if (c != u'+' && c != u'-' && c != u'.' && c != u'e' && c != u'E')
            return false;
    }
    return zero;
}

} // namespace

std::vector<int32_t> ScalesThatAreNoNumbers(const std::u16string& exchangeFile)
{
    std::vector<int32_t> groups;
    platform::FileError error = platform::FileError::None;
    const auto head = platform::LoadTextHead(exchangeFile, 256 * 1024, error);
    if (!head)
        return groups;
    for (const std::u16string& line : head->lines) {
        const std::vector<std::u16string> words = Words(line);
        if (words.size() < 17 || words[0] != u"hs")
            continue;
        groups.clear(); // each "hs" gives all sixteen anew: the last one holds
        for (int32_t g = 0; g < 16; ++g) {
            const std::u16string& word = words[static_cast<size_t>(g) + 1];
            if (MyFunc::StrToD(word) == 0.0 && !IsZeroText(word))
                groups.push_back(g);
        }
    }
    return groups;
}

std::u16string ScaleNote(const std::vector<int32_t>& groups)
{
    std::u16string list;
    for (const int32_t g : groups) {
        if (!list.empty())
            list += u"・";
        list += char16_t(g < 10 ? u'0' + g : u'A' + (g - 10));
    }
    return u"縮尺（\"hs\"）のレイヤグループ " + list + u" は数値ではないため、1:1 とみなしました";
}

} // namespace app
