/*
 * Turns the program's arguments into an Invocation and writes the usage text. ParseArguments
 * leaves the division options to the shared command-line reader and hands it a callback for
 * operands, which takes at most one folder; the reader's result then decides the action.
 */
#include "app/cli/Arguments.h"
#include "app/run/Version.h"

#include "app/options/CommandLine.h"
#include "app/options/OptionTexts.h"

#include <optional>

namespace app {

Invocation ParseArguments(const std::vector<std::u16string>& args, bool windowsStyle)
{
    Invocation result;
    OwnArguments own;
    own.operand = [&](const std::u16string& arg) -> std::optional<std::u16string> {
        // A second operand is an error that names both folders.
        if (!result.folder.empty())
            return u"フォルダーは 1 つだけ指定できます: " + result.folder + u" と " + arg;
        if (arg.empty())
            return u"フォルダーの名前が空です";
        result.folder = arg;
        // "%~dp0" in quotes ends in a backslash, which the C runtime takes for a quote of
        // the text: the folder comes as C:\dir" with the rest of the line after the quote.
        // No Windows name holds a quote, so the folder is what comes before it.
        if (const size_t quote = arg.find(u'"'); windowsStyle && quote != std::u16string::npos) {
            result.folder = arg.substr(0, quote) + u"\\";
            const size_t restAt = arg.find_first_not_of(u' ', quote + 1);
            const std::u16string rest = restAt == std::u16string::npos ? u"" : arg.substr(restAt);
            if (!rest.empty())
                return u"フォルダー " + result.folder + u" の後ろの引数を読めません: " + rest +
                       u"（バッチファイルでは \"%~dp0\" ではなく \"%~dp0.\" と書いてください）";
        }
        return std::nullopt;
    };
    const CommandLine line = ReadCommandLine(args, windowsStyle, own);
    result.quiet = line.quiet;
    result.options = line.options;
    // Order of precedence: an error, then help or version, then a run; with none of these the
    // action stays Dialog.
    if (line.error) {
        result.action = Invocation::Action::Error;
        result.error = *line.error;
    } else if (line.asked != CommandLine::Asked::Options) {
        result.action = line.asked == CommandLine::Asked::Help ? Invocation::Action::Help : Invocation::Action::Version;
    } else if (line.divide) {
        result.action = Invocation::Action::Run;
    }
    return result;
}

std::u16string UsageText(bool windowsStyle)
{
    const std::u16string program = windowsStyle ? u"Vemo.exe" : u"vemo";
    // The program's own options, after the division's.
    constexpr std::u16string_view own[][2] = {
        {u"--quiet", u"ホストへの知らせ (エラー・作図後の通知) もメッセージボックスも出しません\n"
         u"(表示と終了コードだけ。失敗ならファイルはそのまま)"},
        {u"--help", u"この説明を表示します"},
        {u"--version", u"バージョンを表示します"},
    };
    // The help texts line up at a column chosen from --version, the longest of the program's own
    // options.
    const size_t column = HelpColumn(std::u16string_view(u"--version").size());
    std::u16string text =
        u"使い方: " + program + u" [フォルダー]\n"
        u"        " + program + u" (" + ModeSynopsis(true) + u")\n"
        u"             " + OtherOptionsSynopsis() + u" [--quiet] [フォルダー]\n"
        u"\n"
        u"分割数やピッチを指定しなければダイアログを開きます。指定すると、ダイアログを出さずに\n"
        u"フォルダー (既定: プログラムのフォルダー) の JWC_TEMP.TXT に分割点を書き込みます。\n"
        u"座標は交換ファイルと同じ単位です: バッチファイルに REM #bz がなければ実寸で書き、\n"
        u"bz も書きません (bz は交換ファイルにあったときだけ書きます)。\n"
        u"\n" + OptionHelpLines(column);
    // The program's own options follow the division options' lines, in the same column.
    for (const auto& [left, help] : own)
        text += HelpLine(left, help, column);
    text += u"\n"
            u"終了コード: 0 成功、1 交換ファイルを読み書きできない、2 引数の誤り\n";
    // Only the Windows program reads a leading slash as an option.
    if (windowsStyle)
        text += u"オプションは /count 4 のように / で始めることもできます。\n";
    return text;
}

} // namespace app
