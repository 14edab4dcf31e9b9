// The program block: the dialog, or with a count or pitch on the command line the same
// exchange run without the dialog's window (no toolkit is started on that path unless it
// fails, so it runs on a machine without a display). Started from the CAD host's batch
// file, the user sees no console: a refusal is written for the host to show, and a
// failure where the exchange file cannot be read or written is told in a message box
// with the dialog's caption and texts (--quiet: the console and the exit code only).
#include "app/cli/Arguments.h"
#include "app/cli/CommandRun.h"
#include "app/run/ExchangeRun.h"
#include "app/run/FileMessages.h"
#include "app/run/FilePaths.h"
#include "app/dialog/Form1Design.h"
#include "app/dialog/Unit1.h"

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/GuardedEvents.h"

#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#ifdef _WIN32
constexpr bool kWindowsStyle = true;
#else
constexpr bool kWindowsStyle = false;
#endif

void Print(platform::StandardStream stream, std::u16string_view text)
{
    platform::WriteStandard(stream, text);
}

void ShowMessage(std::u16string_view text)
{
    gui::ShowMessageAlone(app::Form1Design().caption, text);
}

// The program's work; main only catches what escapes it.
int Run(int argc, char** argv, bool& quiet)
{
    using Action = app::Invocation::Action;
    using platform::StandardStream;
    const app::Invocation invocation =
        app::ParseArguments(platform::CommandLineArguments(argc, argv), kWindowsStyle);
    quiet = invocation.quiet;
    switch (invocation.action) {
    case Action::Help:
        Print(StandardStream::Output, app::UsageText(kWindowsStyle));
        return 0;
    case Action::Version:
        Print(StandardStream::Output, app::VersionText());
        return 0;
    case Action::Error:
        Print(StandardStream::Error, u"vemo: " + invocation.error + u"\n\n" + app::UsageText(kWindowsStyle));
        if (!invocation.quiet)
            ShowMessage(invocation.error);
        return 2;
    case Action::Run: {
        const std::u16string folder = invocation.folder.empty()
                                          ? app::ExtractFilePath(platform::ExecutablePath())
                                          : invocation.folder;
        return app::RunWithoutDialog(
            invocation.options, folder, invocation.quiet ? app::HostReplies::None : app::HostReplies::Written,
            [](std::u16string_view t) { Print(StandardStream::Output, t); },
            [](std::u16string_view t) { Print(StandardStream::Error, t); },
            invocation.quiet ? app::TextSink() : app::TextSink(ShowMessage));
    }
    case Action::Dialog:
        break;
    }
    // Without a display the toolkit would end the program on its own words (Linux).
    if (!gui::CanShowDialog()) {
        Print(StandardStream::Error,
              u"vemo: ダイアログを表示する画面がありません（DISPLAY も WAYLAND_DISPLAY もないか、画面につながりません）。"
              u"画面のある所で開くか、--count などのオプションでダイアログなしに実行してください。"
              u"JWC_TEMP.TXT はホストが書いたままです\n");
        return 1;
    }
    app::TForm1 Form1(platform::ExecutablePath(), invocation.folder);
    // Whatever a handler throws stops at the toolkit's boundary: a message, and the dialog
    // goes on (the exchange file as the host wrote it until a save succeeds).
    gui::GuardedEvents guarded(Form1, [](const std::exception_ptr& failure) {
        return app::AbortedMessage(app::kExchangeFileName, failure);
    });
    // The toolkit gives the dialog its own task-bar button and runs the message loop
    // until the form has closed.
    const gui::FormDesign& design = app::Form1Design();
    return gui::RunDialog(design, design.caption, guarded);
}

} // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // No fast bins: a run frees millions of small blocks (a line of the command buffer
    // per point); kept apart in fast bins, they were all merged in one walk when a large
    // block was freed at the end, an eighth of a large run. The per-thread cache stays.
    mallopt(M_MXFAST, 0);
#endif
    bool quiet = false;
    try {
        return Run(argc, argv, quiet);
    } catch (...) {
        // Nothing was saved: every save is the last step of a run, and complete or none.
        try {
            const std::u16string text = app::AbortedMessage(app::kExchangeFileName, std::current_exception());
            Print(platform::StandardStream::Error, u"vemo: " + text + u"\n");
            if (!quiet)
                ShowMessage(text);
        } catch (...) {
        }
        return 1;
    }
}
