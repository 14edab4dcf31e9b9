#include "platform/gui/qt/QtForm.h"

#include "platform/gui/Layout.h"
#include "platform/gui/Placement.h"
#include "platform/gui/qt/QtPicture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace gui::qt {

namespace {

QString ToQString(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::u16string FromQString(const QString& s)
{
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                          static_cast<size_t>(s.size()));
}

QColor FromColorRef(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace

QtForm::QtForm(const FormDesign& design, DialogEvents& events) : design_(design), events_(events)
{
    // A window of its own (with a task-bar entry), fixed border, close and minimize
    // boxes, no maximize box.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(ToQString(design.caption));
    width_ = design.clientWidth;
    foldedHeight_ = design.clientHeight;
    unfoldedHeight_ = std::max(design.unfoldedClientHeight, design.clientHeight);
    setFixedSize(design.clientWidth, design.clientHeight);
    setSizeGripEnabled(false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FromColorRef(design.background));
    // Fixed like the background: a scheme's light text would vanish on it. Disabled texts
    // keep the scheme's grey.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, FromColorRef(design.text));
    setPalette(palette);
    setAutoFillBackground(true);

    Build(design);
}

void QtForm::Build(const FormDesign& design)
{
    struct Placed {
        const ControlDesign* design;
        QWidget* widget;
    };
    std::vector<Placed> placed;
    const std::vector<Bounds> bounds = PlaceControls(design); // docking applied
    for (const ControlDesign& c : design.controls) {
        QWidget* parent = c.parent.empty() ? static_cast<QWidget*>(this) : Control(c.parent);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Panel: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Panel | (c.raised ? QFrame::Raised : QFrame::Plain));
            frame->setLineWidth(1);
            frame->setAutoFillBackground(true); // the form's money green
            // The bevel in the classic button-face highlight and shadow, not shades of
            // the green.
            QPalette bevel = frame->palette();
            bevel.setColor(QPalette::Light, QColor(255, 255, 255));
            bevel.setColor(QPalette::Dark, QColor(160, 160, 160));
            frame->setPalette(bevel);
            frame->setFocusPolicy(Qt::NoFocus);
            widget = frame;
            break;
        }
        case ControlKind::Label: {
            // As a Win32 static does: from the top left, wrapped onto the lines it has.
            auto* label = new QLabel(ToQString(c.caption), parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            widget = label;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            // Keys go in as plain half-width characters, never through an input method.
            edit->setAttribute(Qt::WA_InputMethodEnabled, !c.inputMethodOff);
            const std::string name(c.name);
            connect(edit, &QLineEdit::textEdited, this, [this, name] { // the user's edits only
                if (!closed_)
                    events_.OnChange(*this, name);
            });
            widget = edit;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(ToQString(c.caption), parent); // "&" gives Alt+key
            button->setAutoDefault(true); // Enter presses the focused button
            if (c.role == ButtonRole::Default)
                button->setDefault(true);
            if (c.role == ButtonRole::Cancel)
                cancelButton_ = button;
            const std::string name(c.name);
            connect(button, &QPushButton::clicked, this, [this, name] {
                if (!closed_)
                    events_.OnClick(*this, name);
            });
            if (!c.handsFocusTo.empty())
                HandFocusOn(button, std::string(c.handsFocusTo));
            widget = button;
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* option = nullptr;
            if (c.kind == ControlKind::CheckBox)
                option = new QCheckBox(ToQString(c.caption), parent);
            else
                option = new QRadioButton(ToQString(c.caption), parent); // exclusive per parent
            const std::string name(c.name);
            // Every change by the user (mouse, space, mnemonic, arrow keys in a group of
            // radio buttons), not those the logic makes; a radio button reports its choice.
            const bool radio = c.kind == ControlKind::RadioButton;
            connect(option, &QAbstractButton::toggled, this, [this, name, radio](bool on) {
                if (!closed_ && !settingChecked_ && (on || !radio))
                    events_.OnChange(*this, name);
            });
            if (!c.handsFocusTo.empty())
                HandFocusOn(option, std::string(c.handsFocusTo));
            widget = option;
            break;
        }
        case ControlKind::Picture: {
            const std::string name(c.name);
            widget = new PictureView(parent, [this, name](const PictureInput& input) {
                if (!closed_)
                    events_.OnPicture(*this, name, input);
            });
            // Ctrl+0 fits the picture again from anywhere in the dialog.
            auto* fit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
            connect(fit, &QShortcut::activated, this, [this, name] {
                if (!closed_)
                    events_.OnPicture(*this, name, {.kind = PictureInput::Kind::Fit});
            });
            break;
        }
        }
        if (c.name == design.details && !design.details.empty()) {
            details_ = widget;
            widget->hide();
        }
        const Bounds& b = bounds[placed.size()];
        widget->setGeometry(b.left, b.top, b.width, b.height);
        controls_.emplace(std::string(c.name), widget);
        widgets_.push_back(widget);
        placed.push_back({&c, widget});
    }

    // Focus order: the design's, across panels.
    std::vector<QWidget*> order;
    for (size_t i : FocusOrder(design))
        order.push_back(placed[i].widget);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!order.empty())
        order.front()->setFocus();
}

void QtForm::HandFocusOn(QAbstractButton* button, std::string target)
{
    button->installEventFilter(this);
    // Connected after the logic's own handlers: the focus moves once they are done. A
    // radio button already chosen clicks without a change, and hands the focus on all
    // the same.
    connect(button, &QAbstractButton::clicked, this, [this, button, target] {
        if (closed_ || std::exchange(pressedByMnemonicOrMouse_, nullptr) != button)
            return;
        SelectText(target);
    });
}

bool QtForm::eventFilter(QObject* watched, QEvent* event)
{
    // A mnemonic (Qt's shortcut) or the mouse presses the button; Space and the arrow keys
    // act on the focused one, which keeps the focus.
    switch (event->type()) {
    case QEvent::Shortcut:
        // Clicked now, not animated for a tenth of a second: keys typed at once after the
        // mnemonic must find the focus where the click hands it.
        if (auto* button = qobject_cast<QAbstractButton*>(watched);
            button && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            pressedByMnemonicOrMouse_ = watched;
            button->click();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        pressedByMnemonicOrMouse_ = watched;
        break;
    case QEvent::KeyPress:
        pressedByMnemonicOrMouse_ = nullptr;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* QtForm::Control(std::string_view name) const
{
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

ScreenPoint QtForm::Position() const
{
    return {pos().x(), pos().y()};
}

void QtForm::Move(ScreenPoint position)
{
    std::vector<WorkArea> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect work = screen->availableGeometry();
        monitors.push_back({{work.left(), work.top(), work.left() + work.width(), work.top() + work.height()},
                            screen == primary});
    }
    const QSize size = frameGeometry().size();
    position = PlaceWindow(position, size.width(), size.height(), monitors);
    move(position.left, position.top);
}

std::u16string QtForm::Text(std::string_view control) const
{
    QWidget* w = Control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return FromQString(edit->text());
    if (auto* label = qobject_cast<QLabel*>(w))
        return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return FromQString(button->text());
    return {};
}

void QtForm::SetText(std::string_view control, const std::u16string& text)
{
    QWidget* w = Control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(ToQString(text));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(ToQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(ToQString(text));
}

bool QtForm::Checked(std::string_view control) const
{
    auto* option = qobject_cast<QAbstractButton*>(Control(control));
    return option != nullptr && option->isChecked();
}

void QtForm::SetChecked(std::string_view control, bool checked)
{
    if (auto* option = qobject_cast<QAbstractButton*>(Control(control))) {
        settingChecked_ = true;
        option->setChecked(checked);
        settingChecked_ = false;
    }
}

void QtForm::SetEnabled(std::string_view control, bool enabled)
{
    // A panel's children are greyed with it by Qt itself.
    if (QWidget* w = Control(control))
        w->setEnabled(enabled);
}

void QtForm::SelectText(std::string_view control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(control))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void QtForm::ShowDetails(bool shown)
{
    if (details_ == nullptr)
        return;
    unfolded_ = shown;
    details_->setVisible(shown);
    ApplySize();
    if (shown)
        KeepOnWorkArea();
}

// The grown window whole on its screen's work area: as large as it has room for, then moved
// up and left.
void QtForm::KeepOnWorkArea()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect work = screen->availableGeometry();
    const QRect outer = frameGeometry();
    const ScreenRect fitted = FitIntoWorkArea({outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()},
                                              {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
    const int tooWide = outer.width() - (fitted.right - fitted.left);
    const int tooHigh = outer.height() - (fitted.bottom - fitted.top);
    if (unfolded_ && design_.resizableUnfolded && (tooWide > 0 || tooHigh > 0)) {
        growth_ = {std::max(growth_.width - tooWide, 0), std::max(growth_.height - tooHigh, 0)};
        ApplySize();
    }
    move(fitted.left, fitted.top);
}

void QtForm::ApplySize()
{
    sizing_ = true;
    if (unfolded_ && design_.resizableUnfolded) {
        setMinimumSize(width_, unfoldedHeight_);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(width_ + growth_.width, unfoldedHeight_ + growth_.height);
    } else {
        setFixedSize(width_, unfolded_ ? unfoldedHeight_ : foldedHeight_);
    }
    sizing_ = false;
    PlaceAll();
}

void QtForm::PlaceAll()
{
    const Growth growth = unfolded_ && design_.resizableUnfolded ? growth_ : Growth{};
    const std::vector<Bounds> bounds = PlaceControls(design_, growth);
    for (size_t i = 0; i < widgets_.size() && i < bounds.size(); ++i)
        widgets_[i]->setGeometry(bounds[i].left, bounds[i].top, bounds[i].width, bounds[i].height);
}

void QtForm::SetGrowth(Growth growth)
{
    // No larger than the screen's work area has room for, the frame included.
    if (const QScreen* screen = this->screen()) {
        const QRect work = screen->availableGeometry();
        const int frameWidth = frameGeometry().width() - width();
        const int frameHeight = frameGeometry().height() - height();
        growth.width = std::min(growth.width, work.width() - frameWidth - width_);
        growth.height = std::min(growth.height, work.height() - frameHeight - unfoldedHeight_);
    }
    growth_ = {std::max(growth.width, 0), std::max(growth.height, 0)};
    if (unfolded_) {
        ApplySize();
        KeepOnWorkArea();
    }
}

void QtForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!unfolded_ || !design_.resizableUnfolded)
        return;
    const Growth growth{std::max(width() - width_, 0), std::max(height() - unfoldedHeight_, 0)};
    if (growth == growth_)
        return;
    growth_ = growth;
    PlaceAll();
    if (!sizing_ && !closed_)
        events_.OnResize(*this);
}

void QtForm::SetPicture(std::string_view control, Picture picture)
{
    if (auto* view = dynamic_cast<PictureView*>(Control(control)))
        view->SetPicture(std::move(picture));
}

void QtForm::Wake()
{
    // Queued to the dialog's thread; dropped with the form if it is gone by then.
    QMetaObject::invokeMethod(this, [this] {
        if (!closed_)
            events_.OnWake(*this);
    }, Qt::QueuedConnection);
}

void QtForm::ShowMessage(const std::u16string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    ToQString(text), QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain OK, as on the form's buttons
    box.exec();
}

void QtForm::Close()
{
    close();
}

void QtForm::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the cancel button anywhere in the dialog, as the button's role says;
    // Enter is left to QDialog, which presses the focused or the default button.
    if (event->key() == Qt::Key_Escape && cancelButton_ != nullptr) {
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QtForm::closeEvent(QCloseEvent* event)
{
    // Every way of closing ends here (close box, Alt+F4, Close()); the logic hears it once.
    if (!closed_) {
        closed_ = true;
        events_.OnClose(*this);
    }
    event->accept();
}

void QtForm::reject()
{
    close();
}

} // namespace gui::qt
