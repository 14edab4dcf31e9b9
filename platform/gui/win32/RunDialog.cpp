#include "platform/gui/Dialog.h"
#include "platform/gui/win32/DialogWindow.h"

namespace gui {

int RunDialog(const FormDesign& design, std::u16string_view applicationTitle, DialogEvents& events)
{
    win32::DialogWindow dialog(design, applicationTitle, events);
    const int result = dialog.Run();
    return result != 0 ? result : events.ExitCode();
}

} // namespace gui
