/*
 * Runs one division on the exchange model and saves it: any mode other than equal parts is planned
 * first, and a refusal returns before any command is sent.
 */
#include "app/ExchangeRun.h"

#include "app/Division.h"
#include "app/DivisionPoints.h"

namespace app {

ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionOptions& options)
{
    ExchangeRunResult result;
    if (options.mode != DivisionMode::EqualParts) {
        const DivisionPlan plan = PlanDivision(JG, options);
        if (plan.refusal) {
            result.refusal = plan.refusal;
            return result;
        }
    }
    JG.SendMem(u"bz");
    JG.S_LGrp(JG.CurLGrp);
    JG.S_Lay(JG.CurLay);
    JG.S_Col(JG.CurCol, 0);
    JG.S_Ltp(JG.CurLtp, 0);
    JG.S_Wid(JG.CurWid);
    // The points are counted as how far the command count grew while they were sent.
    const int32_t before = JG.t_MemN;
    SendDivisionPoints(JG, options);
    result.points = JG.t_MemN - before;
    result.saved = JG.SaveTempFile(exchangeFile);
    return result;
}

} // namespace app
