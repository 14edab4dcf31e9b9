#include "app/cli/CommandRun.h"

#include "app/run/ExchangeRun.h"
#include "app/run/FileMessages.h"
#include "app/run/FilePaths.h"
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

int Run(const DivisionOptions& options, const std::u16string& folder, const TextSink& out, const TextSink& err,
        const TextSink& message)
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
    try {
        JG.emplace();
        const auto asRead = StampBeforeReading(exchangeFile);
        if (!JG->OpenTempFile(exchangeFile))
            return fail(1, u"交換ファイルを読めません: " + exchangeFile + because(JG->FileError(), JG->FileErrorCode()),
                        readFailed(JG->FileError(), JG->FileErrorCode()));
        JG->S_Init();
        // A pitch in real size divides by the scales: one that is no number was read as 1.
        if (options.mode != DivisionMode::EqualParts)
            if (const auto groups = ScalesThatAreNoNumbers(exchangeFile); !groups.empty())
                scaleNote = ScaleNote(groups);
        result = SendAndSave(*JG, exchangeFile, options, asRead);
        // A split refused: the host shows why and deletes nothing (only when that cannot
        // be written does Vemo's own message say it). Quiet (no message): the file stays.
        if (result.split && result.split->refusal && message) {
            const std::u16string why = *result.split->refusal;
            const ExchangeRunResult told = SaveHostError(*JG, exchangeFile, why, asRead);
            if (told.saved) {
                err(u"vemo: " + why + u"\n");
                return 2;
            }
            return fail(2, why, why);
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
    if (result.refusal)
        return fail(2, RefusalMessage(*result.refusal), RefusalMessage(*result.refusal));
    if (result.split && result.split->refusal)
        return fail(2, *result.split->refusal, *result.split->refusal);
    if (result.badTick)
        return fail(2, *result.badTick, *result.badTick);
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
        if (!scaleNote.empty()) {
            err(u"vemo: 注意: " + scaleNote + u"\n");
            if (message)
                message(scaleNote);
        }
        // Written, but nothing for the host to draw: no error, and yet worth a word.
        if (result.points == 0 && !result.split) {
            err(u"vemo: " + NothingDrawnMessage(u"交換ファイル " + exchangeFile) + u"\n");
            if (message)
                message(NothingDrawnMessage(kExchangeFileName));
        }
    } catch (const std::bad_alloc&) {
        // Written all the same: only the summary line did not fit.
    }
    return 0;
}

} // namespace

int RunWithoutDialog(const DivisionOptions& options, const std::u16string& folder, const TextSink& out,
                     const TextSink& err, const TextSink& message)
{
    try {
        return Run(options, folder, out, err, message);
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
