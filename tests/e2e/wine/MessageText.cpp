// Prints the text of the message box that a program shows, as the user reads it.
//   vemo_message_text <title>   the text of a message box with that title (UTF-8); exit 1
//                               when none is open
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    const wchar_t* title;
    HWND box = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    wchar_t className[64] = {};
    wchar_t title[256] = {};
    GetClassNameW(window, className, 64);
    GetWindowTextW(window, title, 256);
    // A message box is a dialog of the system's class whose text is the static control 0xFFFF.
    if (IsWindowVisible(window) && std::wstring(className) == L"#32770" &&
        std::wstring(title) == search.title && GetDlgItem(window, 0xFFFF)) {
        search.box = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) {
        std::fprintf(stderr, "usage: vemo_message_text <title>\n");
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (!search.box)
        return 1;
    wchar_t text[1024] = {};
    GetDlgItemTextW(search.box, 0xFFFF, text, 1024);
    char utf8[4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::printf("%s\n", utf8);
    return 0;
}
