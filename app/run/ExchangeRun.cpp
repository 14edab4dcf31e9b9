#include "app/run/ExchangeRun.h"

#include "app/division/Division.h"
#include "app/division/DivisionPoints.h"

namespace app {

ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionOptions& options)
{
    return SendAndSave(JG, exchangeFile, PlanDivision(JG, options));
}

ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionPlan& plan)
{
    ExchangeRunResult result;
    if (plan.refusal) {
        result.refusal = plan.refusal;
        return result;
    }
    JG.SendMem(u"bz");
    JG.S_LGrp(JG.CurLGrp);
    JG.S_Lay(JG.CurLay);
    JG.S_Col(JG.CurCol, 0);
    JG.S_Ltp(JG.CurLtp, 0);
    JG.S_Wid(JG.CurWid);
    // Room for every point line at once (and the buffer's last block): growing block by
    // block would move all the lines sent so far again and again.
    const auto lines = static_cast<size_t>(JG.t_MemN) + static_cast<size_t>(plan.points) + 1000;
    if (lines > JG.t_Mem.capacity())
        JG.t_Mem.reserve(lines);
    const int32_t before = JG.t_MemN;
    result.skipped = SendPlannedPoints(JG, plan).skipped;
    result.points = JG.t_MemN - before;
    result.saved = JG.SaveTempFile(exchangeFile);
    return result;
}

} // namespace app
