#include "platform/gui/win32/DialogWindow.h"

#include "platform/gui/Layout.h"
#include "platform/gui/Placement.h"
#include "platform/gui/win32/Dpi.h"
#include "platform/gui/win32/Panel.h"
#include "platform/gui/win32/PictureBox.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gui::win32 {
namespace {

std::wstring Wide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

// Identifiers of the buttons with a role are the ones IsDialogMessageW sends for Enter and Esc.
constexpr int kFirstControlId = 1000;

// Posted by Wake from any thread.
constexpr UINT kWakeMessage = WM_APP + 1;

int IdFor(const ControlDesign& control, size_t index)
{
    if (control.kind == ControlKind::Button && control.role == ButtonRole::Default)
        return IDOK;
    if (control.kind == ControlKind::Button && control.role == ButtonRole::Cancel)
        return IDCANCEL;
    return kFirstControlId + static_cast<int>(index);
}

// An empty dialog template: the controls are made afterwards in pixels, since a template
// would lay them out in dialog units that depend on the font.
struct EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu = 0, windowClass = 0, title = 0;
};

HICON LoadAppIcon(int metricX, int metricY, int dpi)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         SystemMetric(metricX, dpi), SystemMetric(metricY, dpi), 0));
}

} // namespace

DialogWindow::DialogWindow(const FormDesign& design, std::u16string_view title,
                           DialogEvents& events)
    : design_(design), title_(Wide(title)), events_(events)
{
}

DialogWindow::~DialogWindow()
{
    // Before the font and brush that its controls still use.
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

bool DialogWindow::Create()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterPanelClass(instance) || !RegisterPictureBoxClass(instance))
        return false;
    // Loads the common controls the manifest asks for, so buttons and the edit box are themed.
    INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    background_.reset(CreateSolidBrush(design_.background));

    // Single fixed border, no maximize box, its own task-bar button.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (design_.minimizeBox)
        style |= WS_MINIMIZEBOX;
    if (design_.maximizeBox)
        style |= WS_MAXIMIZEBOX;
    alignas(DWORD) EmptyTemplate empty{};
    empty.header.style = style;
    empty.header.dwExtendedStyle = WS_EX_APPWINDOW;
    window_ = CreateDialogIndirectParamW(instance, &empty.header, nullptr, DialogProc,
                                         reinterpret_cast<LPARAM>(this));
    if (!window_)
        return false;
    LeaveDpiChangesToUs(window_);
    dpi_ = DpiOf(window_);
    MakeDpiResources();

    SetWindowTextW(window_, Wide(design_.caption).c_str());

    FitClientArea(nullptr);

    const std::vector<Bounds> placed = PlaceControls(design_);
    for (size_t i = 0; i < design_.controls.size(); ++i) {
        const ControlDesign& control = design_.controls[i];
        HWND parent = window_;
        if (!control.parent.empty()) {
            const Control* owner = Find(control.parent);
            if (!owner)
                return false;
            parent = owner->window;
        }
        int id = IdFor(control, i);
        HWND hwnd = CreateControl(control, Scale(placed[i], dpi_), parent, id);
        if (!hwnd)
            return false;
        controls_.push_back({&control, placed[i], hwnd, id});
        if (control.name == design_.details && !design_.details.empty())
            ShowWindow(hwnd, SW_HIDE); // folded until the logic unfolds it
    }
    ArrangeTabOrder();
    for (const Control& control : controls_)
        if (control.design->kind == ControlKind::Button && control.design->role == ButtonRole::Default)
            SendMessageW(window_, DM_SETDEFID, static_cast<WPARAM>(control.id), 0);
    return true;
}

HWND DialogWindow::CreateControl(const ControlDesign& control, const RECT& r, HWND parent, int id)
{
    if (control.kind == ControlKind::Panel)
        return CreatePanel(parent, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           control.raised, background_.get(), design_.text);
    if (control.kind == ControlKind::Picture) {
        pictures_.emplace_back();
        return CreatePictureBox(parent, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                &pictures_.back());
    }

    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (control.kind) {
    case ControlKind::Label:
        style |= SS_LEFT;
        break;
    case ControlKind::Edit:
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    case ControlKind::Button:
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | (control.role == ButtonRole::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
    case ControlKind::CheckBox:
        // A group of its own: arrow keys stay among the radio buttons before it.
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX;
        break;
    case ControlKind::RadioButton: {
        // The first of its parent's radio buttons starts the group and is its tab stop;
        // the dialog manager then moves the focus to the chosen one.
        bool first = true;
        for (const Control& made : controls_)
            first &= !(made.design->kind == ControlKind::RadioButton
                       && made.design->parent == control.parent);
        windowClass = L"BUTTON";
        style |= BS_AUTORADIOBUTTON | (first ? WS_TABSTOP | WS_GROUP : 0);
        break;
    }
    case ControlKind::Panel:
    case ControlKind::Picture:
        break;
    }
    HWND hwnd = CreateWindowExW(exStyle, windowClass, Wide(control.caption).c_str(), style, r.left,
                                r.top, r.right - r.left, r.bottom - r.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        return nullptr;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    if (control.inputMethodOff)
        ImmAssociateContextEx(hwnd, nullptr, 0); // no input context: plain half-width keys
    return hwnd;
}

void DialogWindow::MakeDpiResources()
{
    // The font goes to each control, not to the dialog: a dialog may delete its font when
    // it is destroyed, and this one is ours.
    OwnedFont font(CreateFontW(-Scale(design_.fontHeightPx, dpi_), 0, 0, 0, FW_NORMAL, FALSE,
                               FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               Wide(design_.fontName).c_str()));
    for (const Control& control : controls_)
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    font_ = std::move(font);

    OwnedIcon large(LoadAppIcon(SM_CXICON, SM_CYICON, dpi_));
    OwnedIcon small(LoadAppIcon(SM_CXSMICON, SM_CYSMICON, dpi_));
    if (large)
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
    if (small)
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    largeIcon_ = std::move(large);
    smallIcon_ = std::move(small);
}

void DialogWindow::FitClientArea(const POINT* topLeft)
{
    // The design's size is the client area; the frame comes on top of it. The frame the
    // system computes for this DPI is the first guess; the frame the window really has (it
    // may still be the old monitor's while it moves) corrects it.
    const int designHeight = unfolded_ ? std::max(design_.unfoldedClientHeight, design_.clientHeight)
                                       : design_.clientHeight;
    const Growth growth = Resizable() ? growth_ : Growth{};
    const int width = Scale(design_.clientWidth + growth.width, dpi_);
    const int height = Scale(designHeight + growth.height, dpi_);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (topLeft ? 0 : SWP_NOMOVE);
    const int left = topLeft ? topLeft->x : 0, top = topLeft ? topLeft->y : 0;
    const RECT guess = OuterRect(window_, width, height, dpi_);
    SetWindowPos(window_, nullptr, left, top, guess.right - guess.left, guess.bottom - guess.top,
                 flags);
    RECT outer, client;
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &client);
    if (client.right != width || client.bottom != height)
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogWindow::ApplyDpi(int dpi)
{
    dpi_ = dpi;
    MakeDpiResources();
    for (const Control& control : controls_) {
        const RECT r = Scale(control.placed, dpi_);
        SetWindowPos(control.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void DialogWindow::PlaceAll()
{
    const std::vector<Bounds> placed = PlaceControls(design_, Resizable() ? growth_ : Growth{});
    for (size_t i = 0; i < controls_.size() && i < placed.size(); ++i) {
        Control& control = controls_[i];
        if (control.placed.left == placed[i].left && control.placed.top == placed[i].top
            && control.placed.width == placed[i].width && control.placed.height == placed[i].height)
            continue;
        control.placed = placed[i];
        const RECT r = Scale(control.placed, dpi_);
        SetWindowPos(control.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(control.window, nullptr, TRUE);
    }
}

void DialogWindow::ApplyFrameStyle()
{
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const LONG_PTR wanted = Resizable() ? style | WS_THICKFRAME : style & ~static_cast<LONG_PTR>(WS_THICKFRAME);
    if (wanted == style)
        return;
    SetWindowLongPtrW(window_, GWL_STYLE, wanted);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void DialogWindow::SetGrowth(Growth growth)
{
    // No larger than the monitor's work area has room for, the frame included.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        const int clientWidth = Scale(design_.clientWidth, dpi_);
        const int clientHeight = Scale(std::max(design_.unfoldedClientHeight, design_.clientHeight), dpi_);
        const RECT outer = OuterRect(window_, clientWidth, clientHeight, dpi_);
        const int roomX = (work.right - work.left) - (outer.right - outer.left);
        const int roomY = (work.bottom - work.top) - (outer.bottom - outer.top);
        growth.width = std::min(growth.width, roomX * kDesignDpi / dpi_);
        growth.height = std::min(growth.height, roomY * kDesignDpi / dpi_);
    }
    growth_ = {std::max(growth.width, 0), std::max(growth.height, 0)};
    if (!Resizable())
        return;
    sizing_ = true;
    FitClientArea(nullptr);
    KeepOnWorkArea();
    PlaceAll();
    sizing_ = false;
}

// The grown window whole on its monitor's work area: the growth given up where the frame
// at this DPI leaves no room for it (the limit in SetGrowth rounds), then moved up and left.
void DialogWindow::KeepOnWorkArea()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    RECT outer{};
    GetWindowRect(window_, &outer);
    const ScreenRect fitted = FitIntoWorkArea({outer.left, outer.top, outer.right, outer.bottom},
                                              {work.left, work.top, work.right, work.bottom});
    const int tooWide = (outer.right - outer.left) - (fitted.right - fitted.left);
    const int tooHigh = (outer.bottom - outer.top) - (fitted.bottom - fitted.top);
    if (Resizable() && (tooWide > 0 || tooHigh > 0)) {
        const auto inDesign = [this](int px) { return (px * kDesignDpi + dpi_ - 1) / dpi_; };
        growth_ = {std::max(growth_.width - inDesign(tooWide), 0), std::max(growth_.height - inDesign(tooHigh), 0)};
        FitClientArea(nullptr);
    }
    SetWindowPos(window_, nullptr, fitted.left, fitted.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const DialogWindow::Control* DialogWindow::PictureAt(HWND window) const
{
    for (const Control& c : controls_)
        if (c.window == window && c.design->kind == ControlKind::Picture)
            return &c;
    return nullptr;
}

bool DialogWindow::TakePictureInput(const MSG& message)
{
    // Pixels of the picture box, inside its one-pixel frame, at 96 dpi.
    auto at = [&](POINT p) {
        return PicturePoint{static_cast<float>((p.x - 1) * kDesignDpi) / static_cast<float>(dpi_),
                            static_cast<float>((p.y - 1) * kDesignDpi) / static_cast<float>(dpi_)};
    };
    auto tell = [&](const Control& picture, const PictureInput& input) {
        if (!closed_)
            events_.OnPicture(*this, picture.design->name, input);
    };
    switch (message.message) {
    case WM_KEYDOWN:
        // Ctrl+0 fits the picture again from anywhere in the dialog.
        if ((message.wParam == '0' || message.wParam == VK_NUMPAD0) && GetKeyState(VK_CONTROL) < 0) {
            for (const Control& c : controls_)
                if (c.design->kind == ControlKind::Picture && IsWindowVisible(c.window)) {
                    tell(c, {.kind = PictureInput::Kind::Fit});
                    return true;
                }
        }
        return false;
    case WM_MOUSEWHEEL: {
        // It comes to the focused control; the pointer tells which picture it means.
        POINT p{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
        for (const Control& c : controls_) {
            if (c.design->kind != ControlKind::Picture || !IsWindowVisible(c.window))
                continue;
            RECT r;
            GetWindowRect(c.window, &r);
            if (!PtInRect(&r, p))
                continue;
            ScreenToClient(c.window, &p);
            const float steps = static_cast<float>(GET_WHEEL_DELTA_WPARAM(message.wParam)) / WHEEL_DELTA;
            tell(c, {.kind = PictureInput::Kind::Zoom, .at = at(p), .steps = steps});
            return true;
        }
        return false;
    }
    default:
        break;
    }
    const Control* picture = PictureAt(message.hwnd);
    if (!picture)
        return false;
    const POINT p{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    switch (message.message) {
    case WM_LBUTTONDOWN:
        SetCapture(picture->window);
        dragging_ = picture->window;
        dragFrom_ = p;
        return true;
    case WM_MOUSEMOVE:
        if (dragging_ == picture->window && (p.x != dragFrom_.x || p.y != dragFrom_.y)) {
            const float dx = static_cast<float>((p.x - dragFrom_.x) * kDesignDpi) / static_cast<float>(dpi_);
            const float dy = static_cast<float>((p.y - dragFrom_.y) * kDesignDpi) / static_cast<float>(dpi_);
            dragFrom_ = p;
            tell(*picture, {.kind = PictureInput::Kind::Pan, .dx = dx, .dy = dy});
        }
        return true;
    case WM_LBUTTONUP:
        if (dragging_) {
            dragging_ = nullptr;
            ReleaseCapture();
        }
        return true;
    case WM_LBUTTONDBLCLK:
        tell(*picture, {.kind = PictureInput::Kind::Fit});
        return true;
    default:
        return false;
    }
}

// Tab moves through siblings in z-order, so stack each parent's children by tab order.
void DialogWindow::ArrangeTabOrder()
{
    std::vector<const Control*> order;
    for (const Control& control : controls_)
        order.push_back(&control);
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->design->tabOrder < b->design->tabOrder;
    });
    for (const Control* control : order) {
        // Each child goes to the bottom of its siblings: in the end they stand in tab order.
        SetWindowPos(control->window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HWND DialogWindow::FirstTabStop() const
{
    return NextTabStop(nullptr, false);
}

// Tab follows the design's focus order across panels, not the window order the dialog
// manager would walk: the classic box, OK and Cancel come first wherever later controls
// sit. Hidden and disabled controls are passed over, and of a group of radio buttons only
// the chosen one is a stop (the arrow keys move within it).
HWND DialogWindow::NextTabStop(HWND from, bool backwards) const
{
    std::vector<HWND> stops;
    for (size_t i : FocusOrder(design_)) {
        if (i >= controls_.size())
            continue;
        const Control& c = controls_[i];
        if (!IsWindowVisible(c.window) || !IsWindowEnabled(c.window))
            continue;
        if (c.design->kind == ControlKind::RadioButton
            && SendMessageW(c.window, BM_GETCHECK, 0, 0) != BST_CHECKED) {
            bool otherChosen = false;
            for (const Control& other : controls_)
                otherChosen |= other.design->kind == ControlKind::RadioButton
                               && other.design->parent == c.design->parent
                               && SendMessageW(other.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (otherChosen)
                continue;
        }
        stops.push_back(c.window);
    }
    if (stops.empty())
        return nullptr;
    // A radio button that is not a stop itself counts as its group's place.
    auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end() && from) {
        for (const Control& c : controls_)
            if (c.window == from && c.design->kind == ControlKind::RadioButton)
                for (auto s = stops.begin(); s != stops.end(); ++s)
                    for (const Control& d : controls_)
                        if (d.window == *s && d.design->kind == ControlKind::RadioButton
                            && d.design->parent == c.design->parent)
                            at = s;
    }
    if (at == stops.end())
        return backwards ? stops.back() : stops.front();
    const size_t n = stops.size();
    const size_t i = static_cast<size_t>(at - stops.begin());
    return stops[backwards ? (i + n - 1) % n : (i + 1) % n];
}

// The focused push button is the one Enter presses and wears the default frame; with the focus
// elsewhere, the design's default button does. (The dialog manager's own bookkeeping finds
// only direct children, and ours sit in panels.)
void DialogWindow::ShowDefaultButton()
{
    HWND focus = GetFocus();
    bool buttonFocused = false;
    for (const Control& control : controls_)
        buttonFocused |= control.design->kind == ControlKind::Button && control.window == focus;
    for (const Control& control : controls_) {
        if (control.design->kind != ControlKind::Button)
            continue;
        bool isDefault = buttonFocused ? control.window == focus
                                       : control.design->role == ButtonRole::Default;
        LONG_PTR style = GetWindowLongPtrW(control.window, GWL_STYLE) & BS_TYPEMASK;
        if ((style == BS_DEFPUSHBUTTON) != isDefault)
            SendMessageW(control.window, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                         TRUE);
    }
}

const DialogWindow::Control* DialogWindow::Find(std::string_view name) const
{
    for (const Control& control : controls_)
        if (control.design->name == name)
            return &control;
    return nullptr;
}

const DialogWindow::Control* DialogWindow::FindById(int id) const
{
    for (const Control& control : controls_)
        if (control.id == id)
            return &control;
    return nullptr;
}

int DialogWindow::Run()
{
    if (!Create())
        return 1;
    events_.OnShow(*this);
    if (!closed_) {
        ShowWindow(window_, SW_SHOW);
        if (HWND first = FirstTabStop())
            SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
        UpdateWindow(window_);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatching_ = message.message;
        const bool handled =
            window_ && (TakePictureInput(message)
                        || (message.message == WM_KEYDOWN && MoveAmongRadioButtons(message.wParam))
                        || IsDialogMessageW(window_, &message));
        if (!handled) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        dispatching_ = 0;
        // After the dialog manager is done with the message: a mnemonic moves the focus to
        // its control before or after the click, depending on the control.
        if (HWND target = std::exchange(handOverTo_, nullptr); target && !closed_ && IsWindow(target))
            SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    }
    return 0;
}

// The arrow keys choose among the radio buttons of one panel, in design order. (The dialog
// manager's own group walk does not keep to a group that sits inside a panel.)
bool DialogWindow::MoveAmongRadioButtons(WPARAM key)
{
    const int step = key == VK_RIGHT || key == VK_DOWN ? 1 : key == VK_LEFT || key == VK_UP ? -1 : 0;
    if (step == 0)
        return false;
    HWND focus = GetFocus();
    const Control* current = nullptr;
    for (const Control& c : controls_)
        if (c.window == focus && c.design->kind == ControlKind::RadioButton)
            current = &c;
    if (!current)
        return false;
    std::vector<const Control*> group;
    for (const Control& c : controls_)
        if (c.design->kind == ControlKind::RadioButton && c.design->parent == current->design->parent)
            group.push_back(&c);
    const auto at = std::find(group.begin(), group.end(), current);
    const size_t n = group.size();
    const size_t i = static_cast<size_t>(at - group.begin());
    const Control* next = group[(i + n + static_cast<size_t>(step + static_cast<int>(n))) % n];
    SetFocus(next->window);
    SendMessageW(next->window, BM_CLICK, 0, 0); // chosen as by a click: BN_CLICKED follows
    return true;
}

ScreenPoint DialogWindow::Position() const
{
    RECT r{};
    if (IsIconic(window_)) {
        // A minimised window stands far off screen; where it will come back is what counts.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window_, &placement);
        r = placement.rcNormalPosition;
        // That place is given in work-area coordinates; the screen's differ by a task bar
        // at the left or top.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor))
            OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left,
                       monitor.rcWork.top - monitor.rcMonitor.top);
    } else {
        GetWindowRect(window_, &r);
    }
    return {r.left, r.top};
}

void DialogWindow::Move(ScreenPoint position)
{
    std::vector<WorkArea> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            if (GetMonitorInfoW(handle, &monitor)) {
                const RECT& work = monitor.rcWork;
                reinterpret_cast<std::vector<WorkArea>*>(data)->push_back(
                    {{work.left, work.top, work.right, work.bottom}, (monitor.dwFlags & MONITORINFOF_PRIMARY) != 0});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    RECT now{};
    GetWindowRect(window_, &now);
    position = PlaceWindow(position, now.right - now.left, now.bottom - now.top, monitors);
    SetWindowPos(window_, nullptr, position.left, position.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::u16string DialogWindow::Text(std::string_view control) const
{
    const Control* found = Find(control);
    if (!found)
        return {};
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(found->window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(found->window, text.data(),
                                                   static_cast<int>(text.size()))));
    return {text.begin(), text.end()};
}

void DialogWindow::SetText(std::string_view control, const std::u16string& text)
{
    if (const Control* found = Find(control)) {
        settingText_ = true;
        SetWindowTextW(found->window, Wide(text).c_str());
        settingText_ = false;
    }
}

void DialogWindow::ShowMessage(const std::u16string& text)
{
    MessageBoxW(window_, Wide(text).c_str(), title_.c_str(), MB_OK);
}

bool DialogWindow::Checked(std::string_view control) const
{
    const Control* found = Find(control);
    return found && SendMessageW(found->window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void DialogWindow::SetChecked(std::string_view control, bool checked)
{
    if (const Control* found = Find(control))
        SendMessageW(found->window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DialogWindow::SetEnabled(std::string_view control, bool enabled)
{
    // A panel's children are greyed with it: a disabled parent alone would only stop them.
    for (const Control& c : controls_) {
        const Control* at = &c;
        while (at && at->design->name != control)
            at = at->design->parent.empty() ? nullptr : Find(at->design->parent);
        if (at)
            EnableWindow(c.window, enabled);
    }
}

void DialogWindow::SelectText(std::string_view control)
{
    if (const Control* found = Find(control))
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(found->window), TRUE);
}

void DialogWindow::ShowDetails(bool shown)
{
    const Control* details = Find(design_.details);
    if (!details)
        return;
    unfolded_ = shown;
    sizing_ = true;
    ApplyFrameStyle();
    FitClientArea(nullptr);
    if (shown)
        KeepOnWorkArea();
    PlaceAll();
    sizing_ = false;
    ShowWindow(details->window, shown ? SW_SHOW : SW_HIDE);
    // Folding with the focus inside would leave it on a hidden control.
    if (!shown && IsChild(details->window, GetFocus()))
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(FirstTabStop()), TRUE);
}

void DialogWindow::SetPicture(std::string_view control, Picture picture)
{
    const Control* found = Find(control);
    if (!found || found->design->kind != ControlKind::Picture)
        return;
    auto* shown = reinterpret_cast<Picture*>(GetWindowLongPtrW(found->window, GWLP_USERDATA));
    if (!shown)
        return;
    *shown = std::move(picture);
    InvalidateRect(found->window, nullptr, FALSE);
}

void DialogWindow::Wake()
{
    PostMessageW(window_, kWakeMessage, 0, 0);
}

void DialogWindow::Close()
{
    if (window_ && IsWindow(window_))
        SendMessageW(window_, WM_CLOSE, 0, 0);
}

INT_PTR CALLBACK DialogWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE; // the controls do not exist yet; Run sets the focus
    }
    auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    // No exception may reach the system's C code that called us. The dialog's logic
    // catches its own (gui::GuardedEvents); this is the backend's, say out of memory
    // while a text is converted: the message goes as not handled.
    try {
        return self ? self->HandleMessage(message, wParam, lParam) : FALSE;
    } catch (...) {
        return FALSE;
    }
}

INT_PTR DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, design_.background);
        SetTextColor(dc, design_.text);
        return reinterpret_cast<INT_PTR>(background_.get());
    }
    case WM_COMMAND: {
        const Control* control = FindById(LOWORD(wParam));
        if (HIWORD(wParam) == EN_CHANGE) {
            if (control && control->design->kind == ControlKind::Edit && !settingText_ && !closed_)
                events_.OnChange(*this, control->design->name);
            return TRUE;
        }
        if (HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        // Space and the arrow keys act on the focused control, which keeps the focus; a
        // mnemonic (a character) or the mouse hands it on where the design says.
        if (control && !control->design->handsFocusTo.empty() && dispatching_ != WM_KEYDOWN
            && dispatching_ != WM_KEYUP)
            if (const Control* target = Find(control->design->handsFocusTo))
                handOverTo_ = target->window;
        if (control && (control->design->kind == ControlKind::CheckBox
                        || control->design->kind == ControlKind::RadioButton)) {
            if (!closed_)
                events_.OnChange(*this, control->design->name);
            return TRUE;
        }
        // Enter and Esc arrive as IDOK and IDCANCEL even when no button has that role.
        if (control && control->design->kind == ControlKind::Button
            && IsWindowEnabled(control->window))
            events_.OnClick(*this, control->design->name);
        return TRUE;
    }
    case WM_NEXTDLGCTL: {
        // Tab and Shift+Tab, and the focus at start.
        HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                     : NextTabStop(GetFocus(), wParam != 0);
        if (target) {
            if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageW(target, EM_SETSEL, 0, -1); // a box is entered with its text selected
            SetFocus(target);
        }
        ShowDefaultButton();
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    case WM_CLOSE:
        // Whatever closed the window (close box, Alt+F4, system or task-bar menu, Close()):
        // the logic hears it once, while the window and its texts still exist.
        if (!closed_) {
            closed_ = true;
            events_.OnClose(*this);
        }
        DestroyWindow(window_);
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return TRUE;
    case WM_DPICHANGED: {
        // Moved to a monitor of another scaling, or the scaling changed: redraw the design at
        // the new DPI in the place Windows suggests, which keeps the window under the pointer.
        // The size is ours, so the client area is exactly the design's at that DPI.
        sizing_ = true;
        ApplyDpi(LOWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        const POINT topLeft{suggested->left, suggested->top};
        FitClientArea(&topLeft);
        sizing_ = false;
        return TRUE;
    }
    case WM_GETMINMAXINFO:
        // Resizable, never smaller than the design's unfolded client area.
        if (Resizable()) {
            const int height = std::max(design_.unfoldedClientHeight, design_.clientHeight);
            const RECT outer = OuterRect(window_, Scale(design_.clientWidth, dpi_), Scale(height, dpi_), dpi_);
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
            return TRUE;
        }
        return FALSE;
    case WM_SIZE:
        if (Resizable() && wParam != SIZE_MINIMIZED) {
            const int height = std::max(design_.unfoldedClientHeight, design_.clientHeight);
            const int w = static_cast<int>(std::lround(LOWORD(lParam) * double(kDesignDpi) / dpi_));
            const int h = static_cast<int>(std::lround(HIWORD(lParam) * double(kDesignDpi) / dpi_));
            const Growth growth{std::max(w - design_.clientWidth, 0), std::max(h - height, 0)};
            if (growth != growth_ && !sizing_) {
                growth_ = growth;
                PlaceAll();
                if (!closed_)
                    events_.OnResize(*this);
            }
        }
        return FALSE;
    case kWakeMessage:
        if (!closed_)
            events_.OnWake(*this);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace gui::win32
