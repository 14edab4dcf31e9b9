#include "app/run/ExchangeRun.h"

#include "app/division/Division.h"
#include "app/division/Split.h"
#include "app/division/Ticks.h"

#include "FileErrors.h" // the library's words for the platform's failures
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <span>

namespace app {

namespace {

void SaveBuffer(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                const std::optional<platform::FileStamp>& asRead, ExchangeRunResult& result)
{
    // Written only over the file the points were made for: looked at again once the new
    // text is on the disk, and what the replacement took the place of compared (a newer
    // file is put back). The lines and the encoding are SaveTempFile's.
    static const std::u16string kEmptyBuffer[] = {u"hq"};
    const std::span<const std::u16string> sent(JG.t_Mem.data(), static_cast<size_t>(JG.t_MemN));
    const auto fileLines = sent.empty() ? std::span<const std::u16string>(kEmptyBuffer) : sent;
    platform::FileError error = platform::FileError::None;
    switch (platform::SaveTextLinesOver(exchangeFile, fileLines,
                                        JG.MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi,
                                        asRead, error)) {
    case platform::SaveOutcome::Saved:
        result.saved = true;
        break;
    case platform::SaveOutcome::Changed:
        result.rewritten = true;
        break;
    case platform::SaveOutcome::Failed:
        result.error = JwwGaibu::ToFileError(error);
        result.errorCode = platform::LastFileErrorCode();
        break;
    }
}

} // namespace

std::optional<platform::FileStamp> StampBeforeReading(const std::u16string& exchangeFile)
{
    // Every run, Cancel too, clears what a killed run left beside the host's file.
    platform::RemoveLeftoverTemporaries(exchangeFile);
    platform::FileError error = platform::FileError::None;
    return platform::StampFile(exchangeFile, error);
}

ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionOptions& options, const std::optional<platform::FileStamp>& asRead)
{
    return SendAndSave(JG, exchangeFile, PlanDivision(JG, options), asRead);
}

ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionPlan& plan, const std::optional<platform::FileStamp>& asRead,
                              const std::function<bool(int64_t sent)>& going)
{
    ExchangeRunResult result = SendDivision(JG, plan, going);
    if (!result.badTick && !result.refusal && !(result.split && result.split->refusal) && !result.stopped)
        SaveBuffer(JG, exchangeFile, asRead, result);
    return result;
}

ExchangeRunResult SendDivision(JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                               const std::function<bool(int64_t sent)>& going)
{
    ExchangeRunResult result;
    result.badTick = CheckTickLength(plan.options, DrawingSize(JG));
    if (result.badTick)
        return result;
    if (plan.refusal) {
        result.refusal = plan.refusal;
        return result;
    }
    if (plan.options.split) {
        result.split = SendSplit(JG, plan);
        return result;
    }
    // Real size sent back as paper millimetres would be off by the scale: "bz" only echoes
    // the host's own.
    if (JG.Zusun)
        JG.SendMem(u"bz");
    JG.S_CurAttr();
    // Room for every point line at once (and the buffer's last block): growing block by
    // block would move all the lines sent so far again and again.
    const auto lines = static_cast<size_t>(JG.t_MemN) + static_cast<size_t>(plan.points) + 1000;
    if (lines > JG.t_Mem.capacity())
        JG.t_Mem.reserve(lines);
    const int32_t before = JG.t_MemN;
    struct Stopped {};
    int64_t sentSoFar = 0;
    const auto asked = [&] {
        if (going && ++sentSoFar % 4096 == 0 && !going(sentSoFar))
            throw Stopped{};
    };
    const MarkSink commands{[&](double x, double y) {
                                JG.S_Ten(x, y);
                                asked();
                            },
                            [&](double x1, double y1, double x2, double y2) {
                                JG.S_Line(x1, y1, x2, y2);
                                asked();
                            },
                            [&](double x, double y, double r) {
                                JG.S_Circle(x, y, r);
                                asked();
                            },
                            [&](double x, double y, double r, double sa, double ea, double h, double ka) {
                                JG.S_Arc(x, y, r, sa, ea, h, ka);
                                asked();
                            }};
    try {
        result.skipped = CarryOutDivision(JG, plan, commands).skipped;
        if (going && !going(plan.points))
            throw Stopped{};
    } catch (const Stopped&) {
        result.stopped = true;
        return result;
    }
    result.points = JG.t_MemN - before;
    return result;
}

void SaveOver(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
              const std::optional<platform::FileStamp>& asRead, ExchangeRunResult& result)
{
    SaveBuffer(JG, exchangeFile, asRead, result);
}

} // namespace app
