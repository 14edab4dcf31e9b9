#include "app/cli/CommandRun.h"

#include "app/run/ExchangeRun.h"
#include "app/run/FileMessages.h"
#include "app/run/FilePaths.h"

#include "MyFunc.h"
#include "platform/Files.h"

#include <new>
#include <optional>
#include <string>

namespace app {

namespace {

std::u16string Number(int64_t n)
{
    std::u16string s;
    const std::string digits = std::to_string(n);
    return s.assign(digits.begin(), digits.end());
}

std::u16string Counted(int64_t n, std::u16string_view one, std::u16string_view many)
{
    return Number(n) + u" " + std::u16string(n == 1 ? one : many);
}

} // namespace

int RunWithoutDialog(const DivisionOptions& options, const std::u16string& folder, const TextSink& out,
                     const TextSink& err)
{
    const auto fail = [&](int code, const std::u16string& message) {
        err(u"vemo: " + message + u"\n");
        return code;
    };
    if (!platform::IsFolder(folder))
        return fail(2, u"フォルダーがありません: " + folder);
    if (!platform::IsWritableFolder(folder))
        return fail(1, u"フォルダーに書き込めません: " + folder);
    const std::u16string exchangeFile = IncludeTrailingDelimiter(folder) + std::u16string(kExchangeFileName);
    if (!platform::IsRegularFile(exchangeFile))
        return fail(1, u"交換ファイルがありません: " + exchangeFile);

    const auto because = [](JwwGaibu::TFileError error) { return u"（" + std::u16string(FileErrorReason(error)) + u"）"; };
    std::optional<JwwGaibu::TJGdata> JG;
    ExchangeRunResult result;
    try {
        JG.emplace();
        if (!JG->OpenTempFile(exchangeFile))
            return fail(1, u"交換ファイルを読めません: " + exchangeFile + because(JG->FileError()));
        JG->S_Init();
        result = SendAndSave(*JG, exchangeFile, options);
    } catch (const std::bad_alloc&) {
        JG.reset(); // the memory back before the message needs some
        return fail(1, u"交換ファイルを書き込めません: " + exchangeFile + because(JwwGaibu::TFileError::OutOfMemory));
    }
    if (result.refusal)
        return fail(2, RefusalMessage(*result.refusal));
    if (!result.saved)
        return fail(1, u"交換ファイルを書き込めません: " + exchangeFile + because(JG->FileError()));
    out(Counted(JG->EntLineN, u"line", u"lines") + u", " + Counted(JG->EntCircN, u"circle", u"circles") + u", " +
        Counted(JG->EntArcN, u"arc", u"arcs") + u": " + Counted(result.points, u"point", u"points") +
        u" written to " + exchangeFile + u"\n");
    return 0;
}

} // namespace app
