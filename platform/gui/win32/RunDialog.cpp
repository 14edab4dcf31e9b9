#include "platform/gui/Dialog.h"
#include "platform/gui/win32/DialogWindow.h"

#include <windows.h>

#include <string>

namespace gui {

bool CanShowDialog() { return true; }

int RunDialog(const FormDesign& design, std::u16string_view applicationTitle, DialogEvents& events)
{
    win32::DialogWindow dialog(design, applicationTitle, events);
    const int result = dialog.Run();
    return result != 0 ? result : events.ExitCode();
}

bool ShowMessageAlone(std::u16string_view title, std::u16string_view text)
{
    const std::wstring wideTitle(title.begin(), title.end()), wideText(text.begin(), text.end());
    // No owner window: in front of the CAD host that started the batch file, as the
    // dialog would be.
    return MessageBoxW(nullptr, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_SETFOREGROUND) != 0;
}

} // namespace gui
