/*
 * Provides the program's command-line arguments in UTF-16 and writes UTF-16 text to standard
 * output or standard error. The arguments come from the system's own wide command line, so argc
 * and argv are not read. Writing first looks for a usable handle, attaching to the parent
 * process's console when the process has none. It then writes wide characters to a console, or
 * UTF-8 bytes to a pipe or file.
 */
#include "platform/Console.h"

#include "platform/detail/Os.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

std::vector<std::u16string> CommandLineArguments(int, char**)
{
    std::vector<std::u16string> args;
    int count = 0;
    // CommandLineToArgvW splits the process's own command line into an array that must be released
    // with LocalFree.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return args;
    // Entry 0 is the program itself, so the loop starts at 1.
    for (int i = 1; i < count; ++i) {
        const std::wstring arg(wide[i]);
        args.emplace_back(arg.begin(), arg.end());
    }
    LocalFree(wide);
    return args;
}

std::vector<std::u16string> CommandLineArguments(int argc, char** argv, int& invalid)
{
    invalid = -1; // UTF-16 from the system: nothing to decode
    return CommandLineArguments(argc, argv);
}

namespace {

// A windowed program gets no standard streams from a console it was started from;
// redirected streams (a pipe, a file) it does get.
HANDLE StandardHandle(StandardStream stream)
{
    const DWORD which = stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // Being static, the attach is tried once per process, and every later call reuses its
        // result.
        static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        if (!attached)
            return nullptr;
        // CONOUT$ opens the output buffer of the console just attached.
        handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return nullptr;
        // The handle is stored as the standard one, so later calls get it from GetStdHandle
        // instead of opening it again.
        SetStdHandle(which, handle);
    }
    return handle;
}

} // namespace

void WriteStandard(StandardStream stream, std::u16string_view text)
{
    HANDLE handle = StandardHandle(stream);
    if (!handle)
        return;
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console; there the text goes out as UTF-16, whatever the
    // console's code page.
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide(text.begin(), text.end());
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    const std::string bytes = detail::EncodeUtf8(text);
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace platform
