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

// What the option's value is called, for an option that takes one.
std::optional<std::u16string_view> ValueName(std::u16string_view option)
{
    if (option == u"count")
        return u"分割数";
    if (option == u"pitch")
        return u"ピッチ";
    if (option == u"max-pitch")
        return u"最大間隔";
    if (option == u"from")
        return u"start、end、centre のどれか";
    if (option == u"ticks")
        return u"目盛りの長さ";
    return std::nullopt;
}

} // namespace

Invocation ParseArguments(const std::vector<std::u16string>& args, bool windowsStyle)
{
    Invocation result;
    bool mode = false;  // --count, --pitch or --max-pitch given
    bool from_ = false; // --from given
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
        const std::optional<std::u16string_view> valueName = ValueName(name);
        if (!valueName && option->value)
            return fail(u"オプション --" + name + u" は値を取りません: " + arg);
        if (valueName) {
            std::u16string value;
            if (option->value) {
                value = *option->value;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(u"--" + name + u" の後に" + std::u16string(*valueName) + u"がありません");
            }
            const bool isMode = name == u"count" || name == u"pitch" || name == u"max-pitch";
            if (isMode && mode)
                return fail(u"--count と --pitch と --max-pitch は 1 つだけ、1 回だけ指定できます");
            if (name == u"count") {
                const CountReading n = ReadCount(value);
                if (!n.count)
                    return fail(n.error);
                result.options.mode = DivisionMode::EqualParts;
                result.options.count = *n.count;
            } else if (name == u"pitch" || name == u"max-pitch") {
                const bool pitch = name == u"pitch";
                const LengthReading l = ReadLength(value, pitch ? LengthOption::Pitch : LengthOption::MaxSpacing);
                if (!l.length)
                    return fail(l.error);
                result.options.mode = pitch ? DivisionMode::Pitch : DivisionMode::MaxSpacing;
                (pitch ? result.options.pitch : result.options.maxSpacing) = *l.length;
            } else if (name == u"from") {
                const std::optional<PitchFrom> from = PitchFromOfWord(value);
                if (!from)
                    return fail(u"--from には start、end、centre のどれかを指定してください: " + value);
                if (from_)
                    return fail(u"--from は 1 回だけ指定できます");
                result.options.from = *from;
                from_ = true;
            } else {
                const LengthReading l = ReadLength(value, LengthOption::Tick);
                if (!l.length)
                    return fail(l.error);
                if (result.options.tick != 0)
                    return fail(u"--ticks は 1 回だけ指定できます");
                result.options.tick = *l.length;
            }
            mode = mode || isMode;
            flags = flags || !isMode;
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
        } else if (name == u"unique") {
            result.options.unique = true;
            flags = true;
        } else {
            return fail(u"不明なオプションです: " + arg);
        }
    }
    if (from_ && result.options.mode != DivisionMode::Pitch)
        return fail(u"--from は --pitch と一緒にだけ指定できます");
    if (mode)
        result.action = Invocation::Action::Run;
    else if (flags)
        return fail(u"--count か --pitch か --max-pitch で分け方を指定してください");
    return result;
}

std::u16string UsageText(bool windowsStyle)
{
    const std::u16string program = windowsStyle ? u"Vemo.exe" : u"vemo";
    std::u16string text =
        u"使い方: " + program + u" [フォルダー]\n"
        u"        " + program + u" (--count N | --pitch L [--from start|end|centre] | --max-pitch L)\n"
        u"             [--arc-length] [--ends] [--chains] [--ticks LEN] [--unique] [--quiet] [フォルダー]\n"
        u"\n"
        u"分割数やピッチを指定しなければダイアログを開きます。指定すると、ダイアログを出さずに\n"
        u"フォルダー (既定: プログラムのフォルダー) の JWC_TEMP.TXT に分割点を書き込みます。\n"
        u"\n"
        u"  --count N      各図形を N 等分します (" + MyFunc::IToStr(kMinCount) + u"～"
        + MyFunc::IToStr(kMaxCount) + u")\n"
        u"  --pitch L      始点から距離 L ごとに点を打ちます (L > 0)\n"
        u"  --from W       ピッチの点の位置: start 始点から (既定)、end 終点から、\n"
        u"                 centre 中央振り分け (両端の余りを等しく)。円など閉じた図形は始点から\n"
        u"  --max-pitch L  間隔が L 以下になる最少の数で各図形を等分します (L > 0)\n"
        u"  --arc-length   楕円・楕円弧を弧長で等分します\n"
        u"  --ends         線と円弧の始点と終点にも点を打ちます\n"
        u"  --chains       つながった線と円弧を 1 本の経路として分割します\n"
        u"  --ticks LEN    点の代わりに、曲線に直交する長さ LEN の短い線 (目盛り) を引きます\n"
        u"  --unique       すでに書いた点と同じ位置 (差 1e-10 以内) の点や目盛りを書きません\n"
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
