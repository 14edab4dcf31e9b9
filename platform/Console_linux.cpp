#include "platform/Console.h"

#include "platform/detail/Os.h"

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
        args.push_back(detail::DecodeUtf8(argv[i]));
        // Valid UTF-8 comes back byte for byte; a replaced sequence (an overlong form or an
        // encoded surrogate included) does not.
        if (invalid < 0 && detail::EncodeUtf8(args.back()) != argv[i])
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
