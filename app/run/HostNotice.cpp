#include "app/run/HostNotice.h"

#include "app/run/MessageNumbers.h"
#include "app/run/SplitSentence.h"
#include "app/run/Summary.h"

namespace app {

std::u16string DoneNotice(const DivisionOptions& options, const ExchangeRunResult& result, std::u16string_view notes)
{
    // What the run drew: the pieces of a split, else the marks.
    std::u16string notice = result.split ? SplitSentence(*result.split)
                                         : GroupedText(result.points) + std::u16string(MarkCountWord(options)) +
                                               u"を作図しました" + SkippedNote(result.skipped);
    if (!notes.empty())
        notice += u"。" + std::u16string(notes);
    return notice;
}

} // namespace app
