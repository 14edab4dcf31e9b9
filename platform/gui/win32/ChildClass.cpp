/*
 * Registers a child control's window class once, leaving the background brush null so the class
 * paints no background of its own.
 */
#include "platform/gui/win32/ChildClass.h"

namespace gui::win32 {

bool RegisterChildClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, int extraBytes,
                        UINT classStyle)
{
    WNDCLASSEXW cls{};
    // A class already registered under this name counts as success, whatever its procedure or
    // styles.
    if (GetClassInfoExW(instance, name, &cls))
        return true;
    cls.cbSize = sizeof cls;
    cls.style = classStyle;
    cls.lpfnWndProc = proc;
    cls.cbWndExtra = extraBytes;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = name;
    return RegisterClassExW(&cls) != 0;
}

} // namespace gui::win32
