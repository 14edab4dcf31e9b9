/*
 * Builds the commands that start the program under test and its Windows helpers, finds their
 * windows and parses the driver's command line into a Program. On Wine every command is run
 * through the wine-run script. Qt windows are found by the process's pid, and Wine windows by
 * title and the "vemo.exe" class.
 */
#include "Program.h"

#include <thread>

namespace vemo_e2e {

std::unique_ptr<Process> Program::Start(const std::filesystem::path& folder,
                                        const std::vector<std::string>& args,
                                        const std::vector<std::string>& environment) const
{
    std::vector<std::string> command;
    // Under Wine the wine-run script comes first and runs the copied program as its argument.
    if (backend == Backend::Wine)
        command.push_back(wineRun.string());
    command.push_back((folder / FileName()).string());
    command.insert(command.end(), args.begin(), args.end());
    return std::make_unique<Process>(command, environment);
}

std::optional<std::string> Program::RunHelper(const std::vector<std::string>& command) const
{
    std::vector<std::string> wine{wineRun.string()};
    wine.insert(wine.end(), command.begin(), command.end());
    std::string line;
    // Each argument is single-quoted for the shell, and an embedded quote closes, escapes and
    // reopens the quoting: it's becomes 'it'\''s'.
    for (const std::string& a : wine) {
        line += " '";
        for (char c : a)
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += "'";
    }
    return Shell(line);
}

std::string Program::MessageText(const std::string& title) const
{
    std::string text;
    // Up to 100 tries 100 ms apart, about ten seconds. Line breaks are dropped, so a box's lines
    // come back joined.
    for (int i = 0; i < 100 && text.empty(); ++i) {
        if (const auto out = RunHelper({messageText.string(), title}))
            for (char c : *out)
                if (c != '\r' && c != '\n')
                    text += c;
        if (text.empty())
            std::this_thread::sleep_for(100ms);
    }
    return text;
}

std::vector<std::string> Program::Windows(const Process& process, const std::string& title) const
{
    if (backend == Backend::Qt)
        return WindowsOf(process.pid(), title);
    // A pid of 0 makes the search go by title and class, since Wine's windows do not carry this
    // process's pid.
    return WindowsOf(0, title, "vemo.exe");
}

std::vector<std::string> Program::WaitForWindows(const Process& process, const std::string& title,
                                                 size_t count, std::chrono::milliseconds timeout) const
{
    if (backend == Backend::Qt)
        return vemo_e2e::WaitForWindows(process.pid(), title, count, timeout);
    return vemo_e2e::WaitForWindows(0, title, count, timeout, "vemo.exe");
}

std::string WinePath(const std::filesystem::path& path)
{
    // /tmp/a becomes Z:\tmp\a.
    std::string s = "Z:" + std::filesystem::absolute(path).string();
    for (char& c : s)
        if (c == '/')
            c = '\\';
    return s;
}

std::optional<Program> ProgramFromArguments(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    Program program;
    // Only exactly two arguments after --qt, or five after --wine, are accepted; anything else
    // gives nullopt.
    if (args.size() == 2 && args[0] == "--qt") {
        program.backend = Backend::Qt;
        program.built = args[1];
        return program;
    }
    if (args.size() == 5 && args[0] == "--wine") {
        program.backend = Backend::Wine;
        program.built = args[1];
        program.wineRun = args[2];
        program.holdFile = args[3];
        program.messageText = args[4];
        return program;
    }
    return std::nullopt;
}

} // namespace vemo_e2e
