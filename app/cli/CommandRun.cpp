#include "app/cli/CommandRun.h"

#include "app/run/ExchangeRun.h"
#include "app/run/FileMessages.h"
#include "app/run/FilePaths.h"
#include "app/run/HostNotice.h"
#include "app/run/ScaleNotes.h"
#include "app/run/SplitSentence.h"
#include "app/run/Summary.h"

#include "MyFunc.h"
#include "platform/Files.h"

#include <new>
#include <optional>
#include <string>

namespace app {

namespace {

// "線 3・円 2・弧 4 → 30 点を書き込みました: <file>", in the words of the dialog's status line,
// every kind named. `marks` names what was written: points, or ticks (lines).
std::u16string Summary(const JwwGaibu::TJGdata& JG, const ExchangeRunResult& result, std::u16string_view marks,
                       const std::u16string& exchangeFile)
{
    const std::u16string skipped[] = {SkippedNote(result.skipped)};
    return SummarySentence({JG.EntLineN, JG.EntCircN, JG.EntArcN}, KindsShown::EachEvenNone, result.points, marks,
                           u"を書き込みました", skipped) +
           u": " + exchangeFile + u"\n";
}

// Nothing of a kind the options divide was selected.
bool NothingToDivide(const JwwGaibu::TJGdata& JG, const DivisionOptions& options)
{
    return !(JG.EntLineN > 0 && Divides(options, EntityKind::Line)) &&
           !(JG.EntCircN > 0 && Divides(options, EntityKind::Circle)) &&
           !(JG.EntArcN > 0 && Divides(options, EntityKind::Arc));
}

int Run(const DivisionOptions& options, const std::u16string& folder, HostReplies replies, const TextSink& out,
        const TextSink& err, const TextSink& message)
{
    using JwwGaibu::TFileError;
    // The console's line names the path; the dialog's text, the file and the reason.
    const auto fail = [&](int code, const std::u16string& line, const std::u16string& dialogText) {
        err(u"vemo: " + line + u"\n");
        if (message)
            message(dialogText);
        return code;
    };
    const auto readFailed = [](TFileError e, uint32_t code = 0) { return ReadFailedMessage(kExchangeFileName, e, code); };
    const auto saveFailed = [](TFileError e, uint32_t code = 0) { return SaveFailedMessage(kExchangeFileName, e, code); };
    // The message box names the folder too: the file's name alone does not say which.
    const std::u16string inFolder = u"\nフォルダー: " + folder;
    if (!platform::IsFolder(folder))
        return fail(2, u"フォルダーがありません: " + folder,
                    readFailed(TFileError::NotFound) + inFolder);
    if (!platform::IsWritableFolder(folder))
        return fail(1, u"フォルダーに書き込めません: " + folder,
                    saveFailed(TFileError::AccessDenied) + inFolder);
    const std::u16string exchangeFile = IncludeTrailingDelimiter(folder) + std::u16string(kExchangeFileName);
    const auto because = [](TFileError error, uint32_t code = 0) { return u"（" + FileErrorReason(error, code) + u"）"; };
    // A folder, a pipe or a device of that name is there, but no file: said as the dialog says it.
    if (!platform::IsRegularFile(exchangeFile) && platform::Exists(exchangeFile))
        return fail(1, u"交換ファイルを読めません: " + exchangeFile + because(TFileError::NotAFile),
                    readFailed(TFileError::NotAFile));
    if (!platform::IsRegularFile(exchangeFile))
        return fail(1, u"交換ファイルがありません: " + exchangeFile, readFailed(TFileError::NotFound) + inFolder);

    std::optional<JwwGaibu::TJGdata> JG;
    ExchangeRunResult result;
    std::u16string scaleNote;
    std::optional<std::u16string> refused; // the options cannot be used on the drawing
    try {
        JG.emplace();
        const auto asRead = StampBeforeReading(exchangeFile);
        if (!JG->OpenTempFile(exchangeFile))
            return fail(1, u"交換ファイルを読めません: " + exchangeFile + because(JG->FileError(), JG->FileErrorCode()),
                        readFailed(JG->FileError(), JG->FileErrorCode()));
        JG->S_Init();
        // A pitch in real size divides by the scales: one that is no number was read as 1.
        if (options.mode != DivisionMode::EqualParts)
            if (const auto groups = ScalesThatAreNoNumbers(*JG); !groups.empty())
                scaleNote = ScaleNote(groups);
        result = SendDivision(*JG, PlanDivision(*JG, options));
        refused = result.refusal  ? std::optional(RefusalMessage(*result.refusal))
                  : result.badTick ? result.badTick
                  : result.split   ? result.split->refusal
                                   : std::nullopt;
        if (replies == HostReplies::Written) {
            // In the host's own place: an error instead of drawing (a split then deletes
            // nothing), or a notice after it.
            if (refused)
                JG->S_ErrorMessage(*refused);
            else if (NothingToDivide(*JG, options))
                JG->S_ErrorMessage(std::u16string(kNothingToDivide));
            else if (!result.split && result.points == 0)
                JG->S_ErrorMessage(NothingDrawnMessage(kExchangeFileName));
            else
                JG->S_Notice(DoneNotice(options, result, scaleNote));
            SaveOver(*JG, exchangeFile, asRead, result);
        } else if (!refused) {
            SaveOver(*JG, exchangeFile, asRead, result);
        }
    } catch (const std::bad_alloc&) {
        JG.reset(); // the memory back before the message needs some
        return fail(1, u"交換ファイルを書き込めません: " + exchangeFile + because(TFileError::OutOfMemory),
                    saveFailed(TFileError::OutOfMemory));
    } catch (...) {
        // Any other failure on the way: the save is the last step and complete or none.
        JG.reset();
        const auto failure = std::current_exception();
        return fail(1, AbortedMessage(u"交換ファイル " + exchangeFile, failure),
                    AbortedMessage(kExchangeFileName, failure));
    }
    // A refusal the host shows needs no box of Vemo's; one it cannot get does.
    if (refused) {
        err(u"vemo: " + *refused + u"\n");
        if (message && !result.saved)
            message(*refused);
        return 2;
    }
    if (result.rewritten)
        return fail(1, RewrittenMessage(u"交換ファイル " + exchangeFile), RewrittenMessage(kExchangeFileName));
    if (!result.saved)
        return fail(1, u"交換ファイルを書き込めません: " + exchangeFile + because(result.error, result.errorCode),
                    saveFailed(result.error, result.errorCode));
    try {
        if (result.split)
            out(SplitSentence(*result.split) + u": " + exchangeFile + u"\n");
        else
            out(Summary(*JG, result, MarkCountWord(options), exchangeFile));
        // The host shows these itself when the run wrote its replies.
        const bool boxes = message && replies == HostReplies::None;
        if (!scaleNote.empty()) {
            err(u"vemo: 注意: " + scaleNote + u"\n");
            if (boxes)
                message(scaleNote);
        }
        // Written, but nothing for the host to draw: no error, and yet worth a word.
        if (result.points == 0 && !result.split) {
            err(u"vemo: " + NothingDrawnMessage(u"交換ファイル " + exchangeFile) + u"\n");
            if (boxes)
                message(NothingDrawnMessage(kExchangeFileName));
        }
    } catch (const std::bad_alloc&) {
        // Written all the same: only the summary line did not fit.
    }
    return 0;
}

} // namespace

int RunWithoutDialog(const DivisionOptions& options, const std::u16string& folder, HostReplies replies,
                     const TextSink& out, const TextSink& err, const TextSink& message)
{
    try {
        return Run(options, folder, replies, out, err, message);
    } catch (...) {
        // Out of memory before the file was read, or while a failure was told: nothing was
        // saved (past the save, Run catches what its last words throw).
        const auto failure = std::current_exception();
        try {
            err(u"vemo: " + AbortedMessage(kExchangeFileName, failure) + u"\n");
            if (message)
                message(AbortedMessage(kExchangeFileName, failure));
        } catch (...) {
        }
        return 1;
    }
}

} // namespace app
