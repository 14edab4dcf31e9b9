// The dialog as a native window: built from the design, driven by IsDialogMessageW so that
// Tab, Enter, Esc and the mnemonics behave as in any Windows dialog.
#pragma once

#include "platform/gui/Dialog.h"
#include "platform/gui/win32/Handles.h"

#include <windows.h>

#include <string>
#include <list>
#include <string_view>
#include <vector>

namespace gui::win32 {

class DialogWindow final : public Window {
public:
    DialogWindow(const FormDesign& design, std::u16string_view title, DialogEvents& events);
    ~DialogWindow() override;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // Shows the dialog and runs the message loop until it has closed; the exit code.
    int Run();

    ScreenPoint Position() const override;
    void Move(ScreenPoint position) override;
    std::u16string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::u16string& text) override;
    void ShowMessage(const std::u16string& text) override;
    void Close() override;
    bool Checked(std::string_view control) const override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SelectText(std::string_view control) override;
    void ShowDetails(bool shown) override;
    void SetPicture(std::string_view control, Picture picture) override;
    void Wake() override;
    void SetGrowth(Growth growth) override;
    Growth CurrentGrowth() const override { return growth_; }

private:
    void KeepOnWorkArea();
    struct Control {
        const ControlDesign* design;
        Bounds placed; // at 96 dpi, docking applied
        HWND window;
        int id;
    };

    bool Create();
    HWND CreateControl(const ControlDesign& control, const RECT& rect, HWND parent, int id);
    // Font and icons for dpi_; the old ones are freed once nothing uses them.
    void MakeDpiResources();
    // Rescales font, icons and controls to a new DPI (the window's own size is the caller's).
    void ApplyDpi(int dpi);
    // Sizes the window so that its client area is the design's at dpi_; moves it when given.
    void FitClientArea(const POINT* topLeft);
    // Every control where the design and the growth put it, at dpi_.
    void PlaceAll();
    bool Resizable() const { return unfolded_ && design_.resizableUnfolded; }
    // A sizing frame while the user may resize, a fixed one otherwise.
    void ApplyFrameStyle();
    // The wheel, a drag and a double click on a picture, and Ctrl+0: true when taken.
    bool TakePictureInput(const MSG& message);
    const Control* PictureAt(HWND window) const;
    void ArrangeTabOrder();
    HWND FirstTabStop() const;
    HWND NextTabStop(HWND from, bool backwards) const;
    bool MoveAmongRadioButtons(WPARAM key);
    void ShowDefaultButton();
    const Control* Find(std::string_view name) const;
    const Control* FindById(int id) const;
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const FormDesign& design_;
    std::wstring title_;
    DialogEvents& events_;
    HWND window_ = nullptr;
    bool closed_ = false; // OnClose has run
    int dpi_ = 96;        // what the window is drawn at; the design is at 96
    bool settingText_ = false; // the logic sets a text: no OnChange for it
    bool unfolded_ = false;    // the design's details are shown
    UINT dispatching_ = 0;     // the message the loop is handling: what pressed a button
    HWND handOverTo_ = nullptr; // takes the focus once that message is handled
    Growth growth_;             // the unfolded client area beyond the design's
    bool sizing_ = false;       // the size is ours, not the user's: no OnResize
    HWND dragging_ = nullptr;   // the picture the left button drags
    POINT dragFrom_{};
    std::vector<Control> controls_;
    OwnedBrush background_;
    OwnedFont font_;
    OwnedIcon largeIcon_, smallIcon_;
    std::list<Picture> pictures_; // one per picture box; a list keeps each in its place
};

} // namespace gui::win32
