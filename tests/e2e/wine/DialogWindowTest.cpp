// The Win32 dialog built from the program's own design, in a real window under Wine:
// what the window is, and that every way of closing it reaches the logic once.
#include "app/dialog/Form1Design.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Layout.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <imm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The dialog's window title: the design's caption.
HWND FindForm1()
{
    const std::u16string_view caption = app::Form1Design().caption;
    return FindWindowW(L"#32770", std::wstring(caption.begin(), caption.end()).c_str());
}

// Records what the logic hears, and runs `whileOpen` from inside the message loop once the
// dialog is on screen, the way a user's input would arrive.
class Probe final : public gui::DialogEvents {
public:
    std::function<void(gui::Window&)> onShow;
    std::function<void(gui::Window&, HWND)> whileOpen;
    std::function<void(gui::Window&, std::string_view)> onClick;
    std::vector<std::string> heard;

    void OnShow(gui::Window& window) override
    {
        heard.push_back("show");
        window_ = &window;
        visibleAtShow = IsWindowVisible(FindForm1());
        if (onShow)
            onShow(window);
        current = this;
        SetTimer(nullptr, 0, 1, &Probe::Tick);
    }
    void OnClick(gui::Window& window, std::string_view control) override
    {
        heard.push_back("click " + std::string(control));
        if (onClick)
            onClick(window, control);
    }
    void OnClose(gui::Window& window) override
    {
        heard.push_back("close");
        textAtClose = window.Text(app::kEdit1);
    }

    bool visibleAtShow = false;
    std::u16string textAtClose;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        KillTimer(nullptr, id);
        Probe* self = current;
        // The dialog is this thread's active window; a dialog left open would hang the test.
        HWND dialog = FindForm1();
        if (self->whileOpen && dialog)
            self->whileOpen(*self->window_, dialog);
        if (IsWindow(dialog))
            PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
    static inline Probe* current = nullptr;
    gui::Window* window_ = nullptr;
};

bool HaveDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

int RunForm1(Probe& probe)
{
    const gui::FormDesign& design = app::Form1Design();
    return gui::RunDialog(design, design.caption, probe);
}

// The caption the design gives the control of that name.
std::wstring CaptionOf(std::string_view name)
{
    for (const gui::ControlDesign& control : app::Form1Design().controls)
        if (control.name == name)
            return std::wstring(control.caption.begin(), control.caption.end());
    ADD_FAILURE() << "no control " << name << " in the design";
    return {};
}

HWND ChildWithText(HWND dialog, const std::wstring& text)
{
    struct Search {
        std::wstring text;
        HWND found = nullptr;
    } search{text};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t buffer[64] = {};
            GetWindowTextW(child, buffer, 64);
            if (s->text == buffer) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Edit(HWND dialog)
{
    // The edit box sits in a panel: search the whole tree.
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t cls[16] = {};
            GetClassNameW(child, cls, 16);
            if (lstrcmpiW(cls, L"Edit") == 0) {
                *reinterpret_cast<HWND*>(data) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

class Win32Dialog : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveDisplay())
            GTEST_SKIP() << "no X display";
    }
};

TEST_F(Win32Dialog, WindowFollowsTheDesign)
{
    Probe probe;
    probe.onShow = [](gui::Window& window) { window.SetText(app::kEdit1, u"2"); };
    probe.whileOpen = [](gui::Window&, HWND dialog) {
        // Places, sizes and fonts of every control: DesignIsScaledToTheScreensDpi.
        const LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
        const LONG_PTR exStyle = GetWindowLongPtrW(dialog, GWL_EXSTYLE);
        EXPECT_TRUE(style & WS_SYSMENU);
        EXPECT_TRUE(style & WS_MINIMIZEBOX);
        EXPECT_FALSE(style & WS_MAXIMIZEBOX);
        EXPECT_FALSE(style & WS_THICKFRAME) << "the border must not resize";
        EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
        EXPECT_TRUE(exStyle & WS_EX_APPWINDOW) << "own task-bar button";
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
        EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), 0);
        EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);

        HWND ok = ChildWithText(dialog, CaptionOf(app::kButton1));
        HWND cancel = ChildWithText(dialog, CaptionOf(app::kButton2));
        EXPECT_EQ(GetWindowLongPtrW(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(GetDlgCtrlID(cancel), IDCANCEL) << "Esc presses it";

        HWND edit = Edit(dialog);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ImmGetContext(edit), nullptr) << "no input method on the count box";

        // Focus starts in the box, Tab goes box, OK, Cancel as ever, then the details toggle
        // (the folded details are passed over) and round again.
        EXPECT_EQ(GetFocus(), edit);
        HWND toggle = ChildWithText(dialog, CaptionOf(app::kDetailsToggle));
        ASSERT_NE(toggle, nullptr);

        // The focused button is the default one (Enter presses it); elsewhere OK is.
        auto isDefault = [](HWND button) {
            return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        };
        struct Step {
            HWND focus, defaultButton;
        };
        for (Step step : {Step{ok, ok}, Step{cancel, cancel}, Step{toggle, toggle}, Step{edit, ok}}) {
            SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE); // Tab
            EXPECT_EQ(GetFocus(), step.focus);
            EXPECT_TRUE(isDefault(step.defaultButton));
            EXPECT_FALSE(isDefault(step.defaultButton == ok ? cancel : ok));
        }
        DWORD start = 1, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 1u) << "the box is entered with its text \"2\" selected";

        // Form and panels in money green, below the label and around the buttons alike.
        UpdateWindow(dialog);
        HDC dc = GetDC(dialog);
        for (POINT p : {POINT{141, 20}, POINT{92, 60}, POINT{234, 60}})
            EXPECT_EQ(GetPixel(dc, p.x, p.y), RGB(192, 220, 192)) << p.x << "," << p.y;
        ReleaseDC(dialog, dc);
    };
    EXPECT_EQ(RunForm1(probe), 0);
}

TEST_F(Win32Dialog, PositionIsTheOuterWindowAndIsSetBeforeShowing)
{
    Probe probe;
    probe.onShow = [](gui::Window& window) { window.Move({123, 45}); };
    probe.whileOpen = [](gui::Window& window, HWND dialog) {
        RECT r;
        GetWindowRect(dialog, &r);
        EXPECT_EQ(r.left, 123);
        EXPECT_EQ(r.top, 45);
        EXPECT_EQ(window.Position().left, 123);
        EXPECT_EQ(window.Position().top, 45);
        // Minimised, the window stands far off; the place it comes back to is what is kept.
        ShowWindow(dialog, SW_MINIMIZE);
        EXPECT_TRUE(IsIconic(dialog));
        EXPECT_EQ(window.Position().left, 123);
        EXPECT_EQ(window.Position().top, 45);
    };
    EXPECT_EQ(RunForm1(probe), 0);
    EXPECT_FALSE(probe.visibleAtShow);
}

TEST_F(Win32Dialog, TextsGoInAndOutUnchanged)
{
    Probe probe;
    probe.onShow = [](gui::Window& window) { window.SetText(app::kEdit1, u"五 7"); };
    probe.whileOpen = [](gui::Window& window, HWND) {
        EXPECT_EQ(window.Text(app::kEdit1), u"五 7");
        EXPECT_EQ(window.Text("NoSuchControl"), u"");
    };
    RunForm1(probe);
    EXPECT_EQ(probe.textAtClose, u"五 7") << "the logic reads the box while closing";
}

// Every way of closing: the logic hears the close once, after anything else.
struct CloseWay {
    const char* name;
    std::function<void(gui::Window&, HWND)> act;
    std::vector<std::string> heard;
};

class Win32DialogClose : public Win32Dialog, public testing::WithParamInterface<CloseWay> {};

TEST_P(Win32DialogClose, LogicHearsTheCloseOnce)
{
    Probe probe;
    probe.whileOpen = GetParam().act;
    // The logic answers the Cancel button by closing, like the form does.
    probe.onClick = [](gui::Window& window, std::string_view control) {
        if (control == app::kButton2)
            window.Close();
    };
    EXPECT_EQ(RunForm1(probe), 0);
    EXPECT_EQ(probe.heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Win32DialogClose,
    testing::Values(
        CloseWay{"WindowClose", [](gui::Window& w, HWND) { w.Close(); }, {"show", "close"}},
        CloseWay{"CloseMessage", [](gui::Window&, HWND d) { SendMessageW(d, WM_CLOSE, 0, 0); },
                 {"show", "close"}},
        CloseWay{"SystemMenuClose",
                 [](gui::Window&, HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); },
                 {"show", "close"}},
        CloseWay{"CloseTwice",
                 [](gui::Window& w, HWND) {
                     w.Close();
                     w.Close();
                 },
                 {"show", "close"}},
        CloseWay{"EscapeCommand",
                 [](gui::Window&, HWND d) { SendMessageW(d, WM_COMMAND, IDCANCEL, 0); },
                 {"show", "click Button2", "close"}},
        CloseWay{"OkButtonThenClose",
                 [](gui::Window&, HWND d) {
                     SendMessageW(ChildWithText(d, CaptionOf(app::kButton1)), BM_CLICK, 0, 0);
                 },
                 {"show", "click Button1", "close"}}),
    [](const testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

// The pixels a text leaves when drawn in the control's own font.
std::vector<COLORREF> Rendered(HWND control, const std::wstring& text)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    const int kHeight = 2 * std::abs(font.lfHeight), kWidth = 6 * std::abs(font.lfHeight);
    HDC screen = GetDC(control);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTextW(dc, text.c_str(), -1, &all, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(control, screen);
    return pixels;
}

TEST_F(Win32Dialog, JapaneseCaptionsHaveGlyphs)
{
    // Tahoma holds no Japanese: the label and buttons show their text only through the font
    // link to a Japanese font. Without it every character is the same missing-glyph box,
    // exactly as a private-use character is drawn.
    Probe probe;
    probe.whileOpen = [](gui::Window&, HWND dialog) {
        HWND label = ChildWithText(dialog, CaptionOf(app::kLabel1));
        ASSERT_NE(label, nullptr);
        EXPECT_NE(Rendered(label, L"分割数"), Rendered(label, L"\uE000\uE000\uE000"));
        EXPECT_NE(Rendered(label, L"分"), Rendered(label, L"割"));
    };
    RunForm1(probe);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(COLORREF c)
{
    const auto linear = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) + 0.0722 * linear(GetBValue(c));
}

double Contrast(COLORREF a, COLORREF b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour scheme with white text, as high-contrast themes have, while it lives.
class WhiteSystemText {
public:
    WhiteSystemText()
    {
        for (size_t i = 0; i < kElements.size(); ++i)
            saved_[i] = GetSysColor(kElements[i]);
        const std::array<COLORREF, 2> white{RGB(255, 255, 255), RGB(255, 255, 255)};
        SetSysColors(static_cast<int>(kElements.size()), kElements.data(), white.data());
    }
    ~WhiteSystemText() { SetSysColors(static_cast<int>(kElements.size()), kElements.data(), saved_.data()); }
    WhiteSystemText(const WhiteSystemText&) = delete;
    WhiteSystemText& operator=(const WhiteSystemText&) = delete;

private:
    static constexpr std::array<int, 2> kElements{COLOR_WINDOWTEXT, COLOR_BTNTEXT};
    std::array<COLORREF, 2> saved_{};
};

TEST_F(Win32Dialog, TheLabelIsReadableWhenTheSystemTextIsWhite)
{
    WhiteSystemText scheme;
    ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255));
    Probe probe;
    probe.whileOpen = [](gui::Window&, HWND dialog) {
        HWND label = ChildWithText(dialog, CaptionOf(app::kLabel1));
        ASSERT_NE(label, nullptr);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT area;
        GetClientRect(label, &area);
        HDC dc = GetDC(label);
        const COLORREF green = RGB(192, 220, 192);
        EXPECT_EQ(GetPixel(dc, 0, 0), green) << "the label stands on the form's green";
        // Its text: the pixels furthest from the green.
        double best = 1;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                best = std::max(best, Contrast(GetPixel(dc, x, y), green));
        ReleaseDC(label, dc);
        EXPECT_GE(best, 7.0) << "text on the green with too little contrast";
    };
    RunForm1(probe);
}

// The DPI of the screen: the prefix's LogPixels under Wine, "Scale and layout" on Windows.
int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int Scaled(int designPixels, int dpi)
{
    return static_cast<int>(std::lround(designPixels * dpi / 96.0));
}

struct Child {
    HWND window;
    std::wstring windowClass, text;
    RECT inParent;
};

std::vector<Child> Descendants(HWND dialog)
{
    std::vector<Child> all;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t cls[64] = {}, text[64] = {};
            GetClassNameW(child, cls, 64);
            GetWindowTextW(child, text, 64);
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
            reinterpret_cast<std::vector<Child>*>(data)->push_back({child, cls, text, r});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

const wchar_t* ClassOf(gui::ControlKind kind)
{
    switch (kind) {
    case gui::ControlKind::Panel: return L"VemoPanel";
    case gui::ControlKind::Label: return L"Static";
    case gui::ControlKind::Edit: return L"Edit";
    case gui::ControlKind::Button:
    case gui::ControlKind::CheckBox:
    case gui::ControlKind::RadioButton: return L"Button";
    case gui::ControlKind::Picture: return L"VemoPicture";
    }
    return L"";
}

// The whole design drawn at `dpi`: client area, every control's place and size, font and
// icons are the 96-dpi design times dpi / 96, and the Japanese captions show real glyphs.
void ExpectDesignAt(HWND dialog, int dpi)
{
    const gui::FormDesign& design = app::Form1Design();
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, Scaled(design.clientWidth, dpi));
    EXPECT_EQ(client.bottom, Scaled(design.clientHeight, dpi));

    const std::vector<gui::Bounds> placed = gui::PlaceControls(design);
    const std::vector<Child> children = Descendants(dialog);
    for (size_t i = 0; i < design.controls.size(); ++i) {
        const gui::ControlDesign& control = design.controls[i];
        const gui::Bounds& b = placed[i];
        SCOPED_TRACE(std::string(control.name) + " at " + std::to_string(dpi) + " dpi");
        const RECT expected{Scaled(b.left, dpi), Scaled(b.top, dpi), Scaled(b.left + b.width, dpi),
                            Scaled(b.top + b.height, dpi)};
        const std::wstring caption(control.caption.begin(), control.caption.end());
        const Child* found = nullptr;
        // The edit box holds the user's text, not a caption.
        const bool byText = control.kind != gui::ControlKind::Edit;
        for (const Child& child : children)
            if (lstrcmpiW(child.windowClass.c_str(), ClassOf(control.kind)) == 0
                && (!byText || child.text == caption) && EqualRect(&child.inParent, &expected))
                found = &child;
        ASSERT_NE(found, nullptr) << "no control at its scaled place";
        // The edges are rounded, so a size may be half a pixel off the exact product.
        EXPECT_NEAR(found->inParent.right - found->inParent.left, b.width * dpi / 96.0, 1.0);
        EXPECT_NEAR(found->inParent.bottom - found->inParent.top, b.height * dpi / 96.0, 1.0);
        if (control.kind == gui::ControlKind::Panel || control.kind == gui::ControlKind::Picture)
            continue; // no text, no font

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(found->window, WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -Scaled(design.fontHeightPx, dpi));
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
        if (!caption.empty()) {
            // Not the missing-glyph box that every character without a font shows.
            const std::wstring boxes(caption.size(), L'\uE000');
            EXPECT_NE(Rendered(found->window, caption), Rendered(found->window, boxes));
        }
    }

    auto iconWidth = [&](WPARAM which) {
        ICONINFO info{};
        GetIconInfo(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, which, 0)), &info);
        BITMAP bitmap{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        return bitmap.bmWidth;
    };
    EXPECT_EQ(iconWidth(ICON_SMALL), Scaled(16, dpi));
    EXPECT_EQ(iconWidth(ICON_BIG), Scaled(32, dpi));
}

TEST_F(Win32Dialog, DesignIsScaledToTheScreensDpi)
{
    // ctest runs this once more in a prefix at 144 dpi (150 %) and says so.
    const char* expected = std::getenv("VEMO_EXPECTED_DPI");
    const int dpi = ScreenDpi();
    if (expected) {
        ASSERT_EQ(dpi, std::atoi(expected)) << "the prefix's LogPixels did not take";
    }
    Probe probe;
    probe.onShow = [](gui::Window& window) { window.SetText(app::kEdit1, u"2"); };
    probe.whileOpen = [dpi](gui::Window&, HWND dialog) { ExpectDesignAt(dialog, dpi); };
    EXPECT_EQ(RunForm1(probe), 0);
}

TEST_F(Win32Dialog, RescalesWhenMovedToAMonitorOfAnotherDpi)
{
    const int dpi = ScreenDpi();
    Probe probe;
    probe.whileOpen = [dpi](gui::Window& window, HWND dialog) {
        // What Windows sends when the window moves to a monitor at 150 % of this one, and back.
        for (int to : {dpi * 3 / 2, dpi}) {
            RECT suggested{200, 150, 600, 400};
            SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(to, to),
                         reinterpret_cast<LPARAM>(&suggested));
            ExpectDesignAt(dialog, to);
            EXPECT_EQ(window.Position().left, 200);
            EXPECT_EQ(window.Position().top, 150);
        }
    };
    EXPECT_EQ(RunForm1(probe), 0);
}

} // namespace
