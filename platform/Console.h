// The command line and the standard streams of a program that may run without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments after the program's name: on Windows from the wide command line (argv
// would lose what the ANSI code page cannot hold), elsewhere argv read as UTF-8, a byte
// that is not UTF-8 kept as a lone surrogate as file names are (a path still opens; shown,
// it is U+FFFD).
std::vector<std::u16string> CommandLineArguments(int argc, char** argv);
// As above; invalid receives the position in the result of the first argument whose bytes
// are not valid UTF-8, -1 when there is none.
// Always -1 on Windows, where the system gives the arguments as UTF-16.
std::vector<std::u16string> CommandLineArguments(int argc, char** argv, int& invalid);

enum class StandardStream { Output, Error };

// Writes the text to standard output or error: UTF-8, or the console's own characters
// when the stream is a Windows console (a windowed program started from one attaches to
// it). Nothing happens when the program has no such stream.
void WriteStandard(StandardStream stream, std::u16string_view text);

} // namespace platform
