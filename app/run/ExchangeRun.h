// The exchange run of the OK path, for the dialog and for the run without it.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/division/Division.h"
#include "app/division/Split.h"

#include "JwwGaibu.h"
#include "platform/FileStamp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace app {

inline constexpr std::u16string_view kExchangeFileName = u"JWC_TEMP.TXT";

struct ExchangeRunResult {
    std::optional<DivisionRefusal> refusal; // too many points: nothing sent, nothing saved
    std::optional<std::u16string> badTick;  // a tick no drawing could hold: the same
    bool saved = false;                     // the exchange file was written
    bool rewritten = false; // another program rewrote the file after it was read: left alone
    // Why it was not written (the save's failure, or the look at the file before it).
    JwwGaibu::TFileError error = JwwGaibu::TFileError::None;
    uint32_t errorCode = 0; // the system's own code for it, 0 when none
    int64_t points = 0;     // point commands sent
    int64_t skipped = 0;    // entities not divided: a value not finite
    // With the split option: what replaced the selection, or why nothing did (then nothing
    // was saved).
    std::optional<SplitResult> split;
    bool stopped = false;   // asked to stop while the points were sent: nothing saved
};

// The exchange file as it is before it is read (nullopt: there is none, or it cannot be
// read, which the load then says), to tell before the save whether it is still that file.
// Taken before the load, so a rewrite during the load shows too. Also removes what killed
// runs left beside the file (temporary files of their saves).
std::optional<platform::FileStamp> StampBeforeReading(const std::u16string& exchangeFile);

// On JG as FormShow leaves it (loaded, S_Init done): "bz" when the file held it, the
// host's current attributes, one point command per division point (or with the split
// option the selection replaced: see SendSplit), then the exchange file overwritten in the
// encoding it was read in, unless it is no longer the file `asRead` describes (another
// program has written it since): then it is left alone. A refusal of the options comes
// before anything is sent.
ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionOptions& options, const std::optional<platform::FileStamp>& asRead);
// The same with the division already planned on JG (PlanDivision), as the dialog's OK has.
// `going`, when given, is told every few thousand points how many were sent, and once more
// with all of them before the save; when it answers false the run stops there, nothing is
// saved (JG then holds part of the commands).
ExchangeRunResult SendAndSave(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
                              const DivisionPlan& plan, const std::optional<platform::FileStamp>& asRead,
                              const std::function<bool(int64_t sent)>& going = {});

// SendAndSave in its two steps, for a run that adds its own lines for the host between
// them: the refusal, or the marks (or the split's output) in JG's buffer, nothing saved;
// then the buffer saved as above, whatever it holds. `going` as above.
ExchangeRunResult SendDivision(JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                               const std::function<bool(int64_t sent)>& going = {});
void SaveOver(JwwGaibu::TJGdata& JG, const std::u16string& exchangeFile,
              const std::optional<platform::FileStamp>& asRead, ExchangeRunResult& result);

} // namespace app
