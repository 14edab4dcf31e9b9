#include "app/division/DivisionOptions.h"

#include "MyFunc.h"

#include <cmath>

namespace app {

DivisionOptions EqualParts(int32_t count)
{
    DivisionOptions options;
    options.count = count;
    return options;
}

std::optional<std::u16string> CheckDivisionOptions(const DivisionOptions& options)
{
    if (options.mode == DivisionMode::EqualParts) {
        if (options.count < kMinCount || options.count > kMaxCount)
            return u"入力範囲は、2～10000 です";
        return std::nullopt;
    }
    if (!std::isfinite(options.pitch) || !(options.pitch > 0))
        return u"ピッチには 0 より大きい数値を入力してください";
    return std::nullopt;
}

std::u16string RefusalMessage(const DivisionRefusal& refusal)
{
    const std::u16string what = refusal.chain       ? u"つながった線"
                                : refusal.kind == 1 ? u"線"
                                : refusal.kind == 2 ? u"円"
                                                    : u"円弧";
    return u"ピッチが小さすぎます: 1 つの" + what + u"に分割点が 10000 を超えます。"
           u"ピッチを大きくしてください";
}

} // namespace app
