/*
 * Builds the status sentence from the selection counts and the mark count, and the bracketed note
 * on entities skipped for coordinates that are not finite.
 */
#include "app/run/Summary.h"

#include "app/run/MessageNumbers.h"

namespace app {

std::u16string SummarySentence(const SelectionCounts& selection, KindsShown kinds, int64_t marks,
                               std::u16string_view markWord, std::u16string_view verb,
                               std::span<const std::u16string> notes)
{
    std::u16string text;
    auto part = [&](std::u16string_view kind, int64_t n) {
        if (n == 0 && kinds != KindsShown::EachEvenNone)
            return;
        if (!text.empty())
            text += u"・";
        text += kind;
        if (kinds != KindsShown::Together)
            text += u" " + GroupedText(n);
    };
    if (kinds != KindsShown::None) {
        part(u"線", selection.lines);
        part(u"円", selection.circles);
        part(u"弧", selection.arcs);
        if (kinds == KindsShown::Together)
            text += u" " + GroupedText(selection.lines + selection.circles + selection.arcs);
        // The trailing space keeps the kinds apart from the arrow; with None the sentence starts
        // at the arrow.
        text += u" ";
    }
    text += u"→ " + GroupedText(marks) + std::u16string(markWord) + std::u16string(verb);
    for (const std::u16string& note : notes)
        text += note;
    return text;
}

std::u16string SkippedNote(int64_t skipped)
{
    // A count of zero or less gives an empty note, so callers can append the result without
    // checking.
    if (skipped <= 0)
        return {};
    return u"（座標が不正な図形 " + DecimalText(skipped) + u" 個は分割しません）";
}

} // namespace app
