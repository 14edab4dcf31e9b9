/*
 * Builds the classic options from a count alone, checks a tick's length against the drawing's
 * extent, and turns each refusal into the Japanese text the user reads. Numbers in the texts are
 * formatted by MyFunc::DToStr.
 */
#include "app/division/DivisionOptions.h"

#include "MyFunc.h"

namespace app {

DivisionOptions EqualParts(int32_t count)
{
    DivisionOptions options;
    options.count = count;
    return options;
}

std::optional<std::u16string> CheckTickLength(const DivisionOptions& options, double extent)
{
    // The check is skipped when there are no ticks or the drawing has no extent; with an extent of
    // 100, a tick may be up to 1e8 long.
    if (options.tick > 0 && extent > 0 && options.tick > kMostTickPerExtent * extent)
        return u"目盛りの長さが図面の大きさに比べて長すぎます: " + MyFunc::DToStr(options.tick);
    return std::nullopt;
}

std::u16string RefusalMessage(const DivisionRefusal& refusal)
{
    if (refusal.reason == DivisionRefusal::Reason::Selection)
        return refusal.message;
    if (refusal.reason == DivisionRefusal::Reason::NoBasePoint)
        return u"基準点が指示されていません。測り始める端の近くを 1 点クリックしてください"
               u" (バッチファイルに REM #1 基準点を指示してください)";
    if (refusal.reason == DivisionRefusal::Reason::BadScale) {
        // The group appears as a single character: 0 to 9 as digits, then 10 as 'A', 11 as 'B',
        // and so on.
        const char16_t group = static_cast<char16_t>(refusal.group < 10 ? u'0' + refusal.group : u'A' + refusal.group - 10);
        return u"レイヤグループ " + std::u16string(1, group) + u" の縮尺 (" + MyFunc::DToStr(refusal.scale) +
               u") では実寸のピッチを図面の長さにできません。図面の縮尺を確かめてください";
    }
    // Only TooManyPoints is left here; a chain is named as such before its first entity's kind is
    // looked at.
    const std::u16string what = refusal.chain                        ? u"つながった線"
                                : refusal.kind == EntityKind::Line   ? u"線"
                                : refusal.kind == EntityKind::Circle ? u"円"
                                                                     : u"円弧";
    return u"ピッチが小さすぎます: 1 つの" + what + u"に分割点が 10000 を超えます。"
           u"ピッチを大きくしてください";
}

} // namespace app
