// The command line and the standard streams of a command, in the library's text on every
// platform.
#include "JwwGaibu.h"

#include "platform/Console.h"

#include <cstdio>

namespace JwwGaibu {

namespace {

// Valid characters as they are, every byte outside a valid sequence as \xHH: a valid
// sequence (at most four bytes) is one that comes back byte for byte.
std::u16string ShownBytes(std::string_view bytes)
{
    std::u16string shown;
    size_t i = 0;
    while (i < bytes.size()) {
        size_t length = 0;
        for (size_t n = 1; n <= 4 && i + n <= bytes.size() && length == 0; ++n) {
            const std::string_view piece = bytes.substr(i, n);
            if (ToUtf8(FromUtf8(piece)) == piece)
                length = n;
        }
        if (length > 0) {
            shown += FromUtf8(bytes.substr(i, length));
            i += length;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(bytes[i]));
        shown += FromUtf8(escape);
        ++i;
    }
    return shown;
}

std::string Message(int32_t index, const std::u16string& shown)
{
    return "argument " + std::to_string(index) + " is not valid UTF-8: " + ToUtf8(shown);
}

} // namespace

TArgumentError::TArgumentError(int32_t index, std::u16string shown)
    : std::runtime_error(Message(index, shown)), index_(index), shown_(std::move(shown))
{
}

std::vector<std::u16string> Arguments(int argc, char** argv)
{
    int invalid = -1;
    std::vector<std::u16string> args = platform::CommandLineArguments(argc, argv, invalid);
    if (invalid >= 0)
        throw TArgumentError(invalid + 1, ShownBytes(argv[invalid + 1]));
    return args;
}

void WriteLine(std::u16string_view text)
{
    platform::WriteStandard(platform::StandardStream::Output, std::u16string(text) + u"\n");
}

void WriteErrorLine(std::u16string_view text)
{
    platform::WriteStandard(platform::StandardStream::Error, std::u16string(text) + u"\n");
}

} // namespace JwwGaibu
