#include "platform/Console.h"

#include "platform/Iconv_linux.h"
#include "platform/detail/Os.h"

#include <algorithm>

#include <unistd.h>

namespace platform {

std::vector<std::u16string> CommandLineArguments(int argc, char** argv)
{
    int invalid = -1;
    return CommandLineArguments(argc, argv, invalid);
}

std::vector<std::u16string> CommandLineArguments(int argc, char** argv, int& invalid)
{
    invalid = -1;
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) {
        // As the file system's names: bytes that are not UTF-8 (a folder's name made on
        // another system) kept, so that the path still opens.
        args.push_back(detail::PathFromNative(argv[i]));
        // Valid UTF-8 never gives a lone surrogate (an encoded one is not valid either).
        if (invalid < 0 && std::any_of(args.back().begin(), args.back().end(),
                                       [](char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }))
            invalid = i - 1;
    }
    return args;
}

void WriteStandard(StandardStream stream, std::u16string_view text)
{
    const std::string bytes = detail::EncodeUtf8(text);
    const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return; // a closed pipe or a full disk: nothing more to tell anyone
        done += static_cast<size_t>(n);
    }
}

} // namespace platform
