// The exchange run of the OK path, for the dialog and for the run without it.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/division/DivisionPoints.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

inline constexpr std::u16string_view kExchangeFileName = u"JWC_TEMP.TXT";

struct ExchangeRunResult {
    std::optional<DivisionRefusal> refusal; // too many points: nothing sent, nothing saved
    bool saved = false;                     // the exchange file was written
    int64_t points = 0;                     // point commands sent
    int64_t skipped = 0;                    // entities not divided: a value not finite
};

// On JG as FormShow leaves it (loaded, S_Init done): "bz", the host's current attributes,
// one point command per division point, then the exchange file overwritten in the
// encoding it was read in. A refusal of the options comes before anything is sent.
ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionOptions& options);
// The same with the division already planned on JG (PlanDivision), as the dialog's OK has.
ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionPlan& plan);

} // namespace app
