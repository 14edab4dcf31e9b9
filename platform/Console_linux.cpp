#include "platform/Console.h"

#include "platform/detail/Os.h"

#include <unistd.h>

namespace platform {

std::vector<std::u16string> CommandLineArguments(int argc, char** argv)
{
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(detail::DecodeUtf8(argv[i]));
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
