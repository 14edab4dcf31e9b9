#include "app/cli/Arguments.h"
#include "app/run/Version.h"

#include "MyFunc.h"

#include <optional>

namespace app {

namespace {

// The option's name without its "--" or "/" and an "=value" split off, or nullopt for
// an argument that is no option.
struct Option {
    std::u16string name;
    std::optional<std::u16string> value;
};

std::optional<Option> AsOption(const std::u16string& arg, bool windowsStyle)
{
    std::u16string body;
    if (arg.size() > 2 && arg.starts_with(u"--"))
        body = arg.substr(2);
    else if (arg == u"-h" || arg == u"-?")
        body = u"help";
    else if (arg.size() > 1 && arg[0] == u'-')
        body = arg; // an unknown short option
    else if (windowsStyle && arg.size() > 1 && arg[0] == u'/')
        body = arg.substr(1);
    else
        return std::nullopt;
    Option option;
    const size_t equals = body.find(u'=');
    if (equals != std::u16string::npos && !body.starts_with(u"-")) {
        option.value = body.substr(equals + 1);
        body.resize(equals);
    }
    option.name = body == u"?" ? u"help" : body;
    return option;
}

} // namespace

Invocation ParseArguments(const std::vector<std::u16string>& args, bool windowsStyle)
{
    Invocation result;
    bool count = false;
    bool pitch = false;
    bool flags = false;
    bool optionsEnded = false;
    const auto fail = [&](std::u16string message) {
        result.action = Invocation::Action::Error;
        result.error = std::move(message);
        return result;
    };
    // Silence holds for whatever else is wrong on the line, so it is looked for first.
    for (const std::u16string& arg : args) {
        if (arg == u"--")
            break;
        const std::optional<Option> option = AsOption(arg, windowsStyle);
        if (option && option->name == u"quiet" && !option->value)
            result.quiet = true;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::u16string& arg = args[i];
        const std::optional<Option> option = optionsEnded ? std::nullopt : AsOption(arg, windowsStyle);
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
            continue;
        }
        if (!option) {
            if (!result.folder.empty())
                return fail(u"フォルダーは 1 つだけ指定できます: " + arg);
            if (arg.empty())
                return fail(u"フォルダーの名前が空です");
            result.folder = arg;
            continue;
        }
        const std::u16string& name = option->name;
        if (name == u"help" || name == u"version") {
            // Asked for on purpose: wins over everything else on the line.
            result.action = name == u"help" ? Invocation::Action::Help : Invocation::Action::Version;
            for (size_t j = i + 1; j < args.size(); ++j)
                if (args[j] == u"--help" || args[j] == u"-h" || (windowsStyle && args[j] == u"/?"))
                    result.action = Invocation::Action::Help;
            return result;
        }
        const bool takesValue = name == u"count" || name == u"pitch";
        if (!takesValue && option->value)
            return fail(u"オプション --" + name + u" は値を取りません: " + arg);
        if (takesValue) {
            std::u16string value;
            if (option->value) {
                value = *option->value;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(name == u"count" ? u"--count の後に分割数がありません"
                                             : u"--pitch の後にピッチがありません");
            }
            if (count || pitch)
                return fail(u"--count と --pitch は 1 つだけ、1 回だけ指定できます");
            if (name == u"count") {
                const CountReading n = ReadCount(value);
                if (!n.count)
                    return fail(n.error);
                result.options.mode = DivisionMode::EqualParts;
                result.options.count = *n.count;
                count = true;
            } else {
                const LengthReading l = ReadLength(value, LengthOption::Pitch);
                if (!l.length)
                    return fail(l.error);
                result.options.mode = DivisionMode::Pitch;
                result.options.pitch = *l.length;
                pitch = true;
            }
        } else if (name == u"arc-length") {
            result.options.arcLength = true;
            flags = true;
        } else if (name == u"ends") {
            result.options.ends = true;
            flags = true;
        } else if (name == u"chains") {
            result.options.chains = true;
            flags = true;
        } else if (name == u"quiet") {
            // read above
        } else {
            return fail(u"不明なオプションです: " + arg);
        }
    }
    if (count || pitch)
        result.action = Invocation::Action::Run;
    else if (flags)
        return fail(u"--count か --pitch で分け方を指定してください");
    return result;
}

std::u16string UsageText(bool windowsStyle)
{
    const std::u16string program = windowsStyle ? u"Vemo.exe" : u"vemo";
    std::u16string text =
        u"使い方: " + program + u" [フォルダー]\n"
        u"        " + program + u" (--count N | --pitch L) [--arc-length] [--ends] [--chains] [--quiet] [フォルダー]\n"
        u"\n"
        u"分割数やピッチを指定しなければダイアログを開きます。指定すると、ダイアログを出さずに\n"
        u"フォルダー (既定: プログラムのフォルダー) の JWC_TEMP.TXT に分割点を書き込みます。\n"
        u"\n"
        u"  --count N      各図形を N 等分します (" + MyFunc::IToStr(kMinCount) + u"～"
        + MyFunc::IToStr(kMaxCount) + u")\n"
        u"  --pitch L      始点から距離 L ごとに点を打ちます (L > 0)\n"
        u"  --arc-length   楕円・楕円弧を弧長で等分します\n"
        u"  --ends         線と円弧の始点と終点にも点を打ちます\n"
        u"  --chains       つながった線と円弧を 1 本の経路として分割します\n"
        u"  --quiet        失敗をメッセージボックスで知らせません (表示と終了コードだけ)\n"
        u"  --help         この説明を表示します\n"
        u"  --version      バージョンを表示します\n"
        u"\n"
        u"終了コード: 0 成功、1 交換ファイルを読み書きできない、2 引数の誤り\n";
    if (windowsStyle)
        text += u"オプションは /count 4 のように / で始めることもできます。\n";
    return text;
}

std::u16string VersionText()
{
    return u"Vemo " + std::u16string(kVersion) + u"\n";
}

} // namespace app
