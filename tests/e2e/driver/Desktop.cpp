/*
 * Test helpers for driving a program on an X display: starting child processes, finding their
 * windows, reading pixels and geometry, and asking a window to close. Process owns one spawned
 * child and kills and reaps it if it is still running when destroyed. Most queries go through
 * Shell, which runs a command under a timeout and returns its standard output, or nothing if the
 * command failed. Xdotool, PixelColours, WindowPixels and WindowGeometry build on Shell, and
 * WaitForWindows polls WindowsOf until the expected number of windows is visible.
 */
#include "Desktop.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Needed to copy the test program's own environment into each child.
extern char** environ;

namespace vemo_e2e {

Process::Process(const std::filesystem::path& program, const std::vector<std::string>& environment)
    : Process(std::vector<std::string>{program.string()}, environment)
{
}

// The pointers in argv and env point into the given strings and into environ, so they stay valid
// only for this call; the given environment entries are placed ahead of the inherited ones.
Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& e : environment)
        env.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e != nullptr; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    // posix_spawn does not search PATH, so the first word of the command must be a path. On
    // failure pid_ is -1, which makes Running false and the destructor do nothing.
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0)
        pid_ = -1;
}

// Killing and then waiting reaps the child, so no zombie is left behind.
Process::~Process()
{
    if (Running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// A child can be reaped only once, so its result is kept in status_ and later calls answer from
// it. A signal gives 128 plus its number, so SIGKILL gives 137. waitpid returns 0 while the child
// runs; on an error it returns -1, and status_ stays empty.
bool Process::Running()
{
    if (pid_ <= 0 || status_)
        return false;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return r == 0;
}

// Returns nothing on timeout, and also when the spawn failed, since status_ is then still empty.
std::optional<int> Process::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running()) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(20ms); // polling the child's state, not a guess at timing
    }
    return status_;
}

namespace {

std::string Quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::optional<std::string> Xdotool(const std::vector<std::string>& args)
{
    std::string command = "xdotool";
    for (const auto& a : args)
        command += " " + Quote(a);
    return Shell(command);
}

// Returns one "r,g,b" line per point, each value 0–255. The fx channel value runs from 0 to 1 and
// is scaled by 255 and truncated, so a white pixel gives "255,255,255". Returns an empty vector if
// the capture fails.
std::vector<std::string> PixelColours(const std::string& window,
                                      const std::vector<std::pair<int, int>>& at)
{
    std::string format;
    for (const auto& [x, y] : at)
        format += "%[fx:int(255*p{" + std::to_string(x) + "," + std::to_string(y) + "}.r)]," +
                  "%[fx:int(255*p{" + std::to_string(x) + "," + std::to_string(y) + "}.g)]," +
                  "%[fx:int(255*p{" + std::to_string(x) + "," + std::to_string(y) + "}.b)]\n";
    const auto out = Shell("import -window " + Quote(window) + " png:- | convert png:- -format " +
                           Quote(format) + " info:");
    std::vector<std::string> colours;
    if (!out)
        return colours;
    std::istringstream lines(*out);
    for (std::string line; std::getline(lines, line);)
        colours.push_back(line);
    return colours;
}

// Returns width×height×3 bytes of RGB in row order; a 2×1 crop gives 6 values. The result is empty
// if the header or the value count does not match the request.
std::vector<uint8_t> WindowPixels(const std::string& window, int left, int top, int width, int height)
{
    // Plain PPM: numbers as text, which the shell's pipe carries unharmed.
    const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                             std::to_string(left) + "+" + std::to_string(top);
    // +repage drops the crop's offset, so the header gives just the cropped size that is checked
    // below.
    const auto out = Shell("import -window " + Quote(window) + " png:- | convert png:- -crop " + crop +
                           " +repage -depth 8 -compress none ppm:-");
    std::vector<uint8_t> pixels;
    if (!out)
        return pixels;
    std::istringstream in(*out);
    std::string magic;
    int w = 0, h = 0, max = 0;
    if (!(in >> magic >> w >> h >> max) || magic != "P3" || w != width || h != height)
        return pixels;
    pixels.reserve(static_cast<size_t>(w) * h * 3);
    for (int v = 0; in >> v;)
        pixels.push_back(static_cast<uint8_t>(v));
    if (pixels.size() != static_cast<size_t>(w) * h * 3)
        pixels.clear();
    return pixels;
}

// Standard error is discarded. Any non-zero status, including timeout's own status when the limit
// runs out, returns nothing.
std::optional<std::string> Shell(const std::string& shellCommand)
{
    const std::string command = "timeout " + std::to_string(kPatience.count()) + " sh -c " +
                                Quote(shellCommand) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return std::nullopt;
    std::string out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        out += buffer.data();
    // release() hands the stream to this pclose, so the unique_ptr does not close it a second
    // time.
    const int status = pclose(pipe.release());
    if (status != 0)
        return std::nullopt;
    return out;
}

// A pid of 0 searches every process. The title and classname are wrapped in ^ and $ as patterns,
// so they must match the whole name. When a classname is given, the result keeps only the named
// windows that also have that class.
std::vector<std::string> WindowsOf(pid_t pid, const std::string& title, const std::string& classname)
{
    // One pattern per search, after the options that say what it is matched against.
    auto search = [](std::vector<std::string> args) {
        std::vector<std::string> found;
        args.insert(args.begin(), {"search", "--onlyvisible"});
        if (const auto out = Xdotool(args)) {
            std::istringstream lines(*out);
            for (std::string id; std::getline(lines, id);)
                if (!id.empty())
                    found.push_back(id);
        }
        return found;
    };
    std::vector<std::string> named = pid != 0 ? search({"--pid", std::to_string(pid), "--name", "^" + title + "$"})
                                              : search({"--name", "^" + title + "$"});
    if (classname.empty())
        return named;
    const std::vector<std::string> ofClass = search({"--classname", "^" + classname + "$"});
    std::vector<std::string> windows;
    for (const std::string& w : named)
        if (std::find(ofClass.begin(), ofClass.end(), w) != ofClass.end())
            windows.push_back(w);
    return windows;
}

// Polls every 50 ms and returns as soon as exactly count windows are visible; returns an empty
// vector when the time runs out.
std::vector<std::string> WaitForWindows(pid_t pid, const std::string& title, size_t count,
                                        std::chrono::milliseconds timeout, const std::string& classname)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        auto windows = WindowsOf(pid, title, classname);
        if (windows.size() == count)
            return windows;
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

// Reads xdotool's KEY=value lines, keeps X, Y, WIDTH and HEIGHT, and skips lines without '='.
// std::stoi throws if a value is not a number.
std::optional<Geometry> WindowGeometry(const std::string& window)
{
    const auto out = Xdotool({"getwindowgeometry", "--shell", window});
    if (!out)
        return std::nullopt;
    Geometry g;
    std::istringstream lines(*out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const int value = std::stoi(line.substr(eq + 1));
        if (key == "X")
            g.left = value;
        else if (key == "Y")
            g.top = value;
        else if (key == "WIDTH")
            g.width = value;
        else if (key == "HEIGHT")
            g.height = value;
    }
    return g;
}

// The static connection is opened on the first call only; later calls return the same result
// without connecting again.
bool KeepDisplayAlive()
{
    static Display* const keeper = XOpenDisplay(nullptr); // closed when the program ends
    return keeper != nullptr;
}

// Sends the WM_DELETE_WINDOW request that a window manager sends when the close box is clicked.
// The window id is the decimal text that xdotool prints. The result tells whether the event was
// sent, not whether the window closed.
bool PressCloseBox(const std::string& window)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(std::stoul(window));
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Flushes the event to the server before this call's own connection is closed.
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0;
}

} // namespace vemo_e2e
