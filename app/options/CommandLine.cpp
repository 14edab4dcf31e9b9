/*
 * Reads a program's arguments into division options or an error. AsOption sorts each argument into
 * an option or an operand. ReadCommandLine first scans for --quiet, then walks the line in order.
 * It hands operands and the program's own options to the OwnArguments callbacks and reads the
 * table's options through their rows. It stops at the first error. After the walk it checks
 * onlyWith rules, and it refuses any table option given without a mode.
 */
#include "app/options/CommandLine.h"

#include "app/options/OptionTable.h"
#include "app/options/OptionTexts.h"

#include <array>

namespace app {

// For example, "--count=5" gives name "count" and value "5", "-?" gives "help", "-x" gives name
// "-x", and "/count" (Windows) gives "count". A lone "--" or "-" is no option.
std::optional<OptionArgument> AsOption(const std::u16string& arg, bool windowsStyle)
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
    OptionArgument option;
    const size_t equals = body.find(u'=');
    // A body still starting with '-' is an unknown short option or "---…", kept whole so that
    // UnknownOptionMessage shows it as typed.
    if (equals != std::u16string::npos && !body.starts_with(u"-")) {
        option.value = body.substr(equals + 1);
        body.resize(equals);
    }
    // Maps the Windows "/?" (body "?") to help as well.
    option.name = body == u"?" ? u"help" : body;
    return option;
}

CommandLine ReadCommandLine(const std::vector<std::u16string>& args, bool windowsStyle, const OwnArguments& own)
{
    CommandLine result;
    const auto fail = [&](std::u16string message) {
        result.error = std::move(message);
        return result;
    };
    // Silence holds for whatever else is wrong on the line, so it is looked for first.
    for (const std::u16string& arg : args) {
        if (arg == u"--")
            break;
        const std::optional<OptionArgument> option = AsOption(arg, windowsStyle);
        if (option && option->name == u"quiet" && !option->value)
            result.quiet = true;
    }
    // Records which table rows appeared, for the repeat, onlyWith and mode checks.
    std::array<bool, kOptionCount> given{};
    bool modeGiven = false;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::u16string& arg = args[i];
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // After "--", every argument goes to operand, even one that looks like an option.
        const std::optional<OptionArgument> option = optionsEnded ? std::nullopt : AsOption(arg, windowsStyle);
        if (!option) {
            if (const auto why = own.operand(arg))
                return fail(*why);
            continue;
        }
        const std::u16string& name = option->name;
        if (name == u"help" || name == u"version") {
            // Asked for on purpose: wins over everything else on the line.
            result.asked = name == u"help" ? CommandLine::Asked::Help : CommandLine::Asked::Version;
            // A later help request overrides --version: "--version --help" gives Help.
            for (size_t j = i + 1; j < args.size(); ++j)
                if (args[j] == u"--help" || args[j] == u"-h" || (windowsStyle && args[j] == u"/?"))
                    result.asked = CommandLine::Asked::Help;
            return result;
        }
        // A value after the option, or the next argument.
        const auto value = [&](std::u16string missing) -> std::optional<std::u16string> {
            if (option->value)
                return *option->value;
            if (i + 1 < args.size())
                return args[++i];
            result.error = std::move(missing);
            return std::nullopt;
        };
        const size_t at = OptionIndex(name);
        if (at == kOptionCount) {
            if (name == u"quiet") {
                if (option->value)
                    return fail(TakesNoValueMessage(name, arg));
                // quiet was set in the first pass, so here only its form is checked.
                continue; // read above
            }
            const OwnArguments::Option* mine = nullptr;
            for (const OwnArguments::Option& o : own.options)
                if (o.name == name)
                    mine = &o;
            if (!mine)
                return fail(UnknownOptionMessage(arg));
            const std::optional<std::u16string> v = value(MissingValueMessage(name, mine->title));
            if (!v)
                return result;
            if (const auto why = own.option(name, *v))
                return fail(*why);
            continue;
        }
        const OptionRow& row = kOptionRows[at];
        if (row.kind == OptionKind::Flag) {
            if (option->value)
                return fail(TakesNoValueMessage(name, arg));
            result.options.*row.field.flag = true;
            given[at] = true;
            continue;
        }
        const std::optional<std::u16string> v = value(MissingValueMessage(row));
        if (!v)
            return result;
        // A second mode option is refused even when it is a different row, before its value is
        // read.
        if (row.mode && modeGiven)
            return fail(ModeGivenTwiceMessage());
        if (const auto why = ReadOptionValue(row, *v, result.options))
            return fail(*why);
        // Checked after the value is read, so a bad value on the repeat is reported instead.
        if (!row.mode && given[at])
            return fail(GivenTwiceMessage(row));
        given[at] = true;
        modeGiven = modeGiven || row.mode;
    }
    for (size_t at = 0; at < kOptionCount; ++at) {
        const OptionRow& row = kOptionRows[at];
        // Checked after the walk, so an option and the one it needs may come in either order.
        if (given[at] && !row.onlyWith.empty() && !given[OptionIndex(row.onlyWith)])
            return fail(OnlyWithMessage(row));
    }
    result.divide = modeGiven;
    // Any table option, flags included, is refused unless some mode option was also given.
    for (size_t at = 0; at < kOptionCount; ++at)
        if (given[at] && !modeGiven)
            return fail(NoModeMessage());
    return result;
}

} // namespace app
