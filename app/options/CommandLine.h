// The one reader of a command line's options, for vemo and vemo-render alike: the division
// options of the option table, --help, --version and --quiet, in the forms "--name VALUE",
// "--name=VALUE" and (Windows) "/name VALUE". What else a program takes (a folder, files,
// options of its own) it is handed in the line's order.
#pragma once

#include "app/division/DivisionOptions.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// An argument read as an option: its name without "--" or "/", and the value after "=".
struct OptionArgument {
    std::u16string name;
    std::optional<std::u16string> value;
};
// Nullopt for an argument that is no option. windowsStyle: also "/count", "/?" (elsewhere a
// leading slash starts a path).
std::optional<OptionArgument> AsOption(const std::u16string& arg, bool windowsStyle);

// A program's arguments beside the shared ones.
struct OwnArguments {
    struct Option {
        std::u16string_view name;  // takes a value
        std::u16string_view title; // what the missing value is called in the message
    };
    std::span<const Option> options;
    // An argument that is no option (or one after "--"), and one of `options` with its
    // value, in the line's order: nullopt to go on, or why the line is refused.
    std::function<std::optional<std::u16string>(const std::u16string& arg)> operand;
    std::function<std::optional<std::u16string>(std::u16string_view name, const std::u16string& value)> option;
};

struct CommandLine {
    enum class Asked { Options, Help, Version };
    Asked asked = Asked::Options; // --help or --version: wins over the rest of the line
    bool quiet = false;           // --quiet anywhere before "--", whatever else is wrong
    bool divide = false;          // a mode option given: divide with `options`
    DivisionOptions options;
    std::optional<std::u16string> error; // why the line is refused (Japanese)
};

CommandLine ReadCommandLine(const std::vector<std::u16string>& args, bool windowsStyle, const OwnArguments& own);

} // namespace app
