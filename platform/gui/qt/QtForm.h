// One form design rendered with QWidgets, reporting to the dialog's logic.
#pragma once

#include "platform/gui/Dialog.h"

#include <QDialog>

#include <map>
#include <vector>
#include <string>

class QAbstractButton;
class QPushButton;

namespace gui::qt {

class QtForm final : public QDialog, public Window {
public:
    QtForm(const FormDesign& design, DialogEvents& events);

    // Window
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build(const FormDesign& design);
    QWidget* Control(std::string_view name) const;
    // A control that hands the focus on (ControlDesign::handsFocusTo) after its click.
    void HandFocusOn(QAbstractButton* button, std::string target);
    // The window's size for the fold and the growth, then every control where it belongs.
    void ApplySize();
    void KeepOnWorkArea();
    void PlaceAll();

    const FormDesign& design_;
    DialogEvents& events_;
    std::vector<QWidget*> widgets_; // one per control of the design, in its order
    std::map<std::string, QWidget*, std::less<>> controls_; // owned by Qt's parent chain
    QPushButton* cancelButton_ = nullptr;
    bool closed_ = false;
    bool settingChecked_ = false; // the logic sets a check: no OnChange for it
    // The control last pressed by its mnemonic or the mouse, until its click has come.
    QObject* pressedByMnemonicOrMouse_ = nullptr;
    QWidget* details_ = nullptr; // the design's details panel, hidden while folded
    int foldedHeight_ = 0, unfoldedHeight_ = 0, width_ = 0;
    bool unfolded_ = false;
    bool sizing_ = false; // the size is ours, not the user's: no OnResize
    Growth growth_;
};

} // namespace gui::qt
