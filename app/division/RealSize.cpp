/*
 * Converts real-size lengths into file units by a layer group's scale, used only when JG.Zusun is
 * set, and formats scales as text.
 */
#include "app/division/RealSize.h"

#include "MyFunc.h"

#include <cmath>

namespace app {

double GroupScale(const JwwGaibu::TJGdata& JG, int32_t group)
{
    if (group < 0 || group >= static_cast<int32_t>(JG.LGrpScale.size()))
        return 1.0;
    return JG.LGrpScaleWritten[static_cast<size_t>(group)]; // an unusable one is refused, not taken as 1
}

double LengthScale(const JwwGaibu::TJGdata& JG, int32_t group)
{
    return JG.Zusun ? GroupScale(JG, group) : 1.0;
}

bool IsUsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0.0;
}

DivisionOptions InFileUnits(const DivisionOptions& options, double scale)
{
    if (scale == 1.0)
        return options; // what the division by 1 would give, without three divisions per entity
    DivisionOptions o = options;
    // Only these three lengths change. For example, scale 100 turns a pitch of 500 into 5.
    o.pitch = options.pitch / scale;
    o.maxSpacing = options.maxSpacing / scale;
    o.tick = options.tick / scale;
    return o;
}

std::u16string ScaleText(double scale)
{
    return u"1/" + MyFunc::DToStr(scale);
}

std::u16string ScaleText(const std::vector<double>& scales)
{
    std::u16string text;
    for (double scale : scales) {
        if (!text.empty())
            text += u"・";
        text += ScaleText(scale);
    }
    return text;
}

} // namespace app
