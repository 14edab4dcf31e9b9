#include "platform/gui/qt/QtForm.h"

#include "platform/gui/Layout.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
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

QtForm::QtForm(const FormDesign& design, DialogEvents& events) : events_(events)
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
    setFixedSize(design.clientWidth, design.clientHeight);
    setSizeGripEnabled(false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FromColorRef(design.background));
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
        case ControlKind::Label:
            widget = new QLabel(ToQString(c.caption), parent);
            break;
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            // Keys go in as plain half-width characters, never through an input method.
            edit->setAttribute(Qt::WA_InputMethodEnabled, !c.inputMethodOff);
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
            widget = button;
            break;
        }
        }
        const Bounds& b = bounds[placed.size()];
        widget->setGeometry(b.left, b.top, b.width, b.height);
        controls_.emplace(std::string(c.name), widget);
        placed.push_back({&c, widget});
    }

    // Focus order: depth first through the design's tab orders, as the designer numbered
    // them within each parent.
    std::vector<QWidget*> order;
    auto visit = [&](auto&& self, std::string_view parent) -> void {
        std::vector<Placed> children;
        for (const Placed& p : placed)
            if (p.design->parent == parent)
                children.push_back(p);
        std::stable_sort(children.begin(), children.end(), [](const Placed& a, const Placed& b) {
            return a.design->tabOrder < b.design->tabOrder;
        });
        for (const Placed& p : children) {
            if (p.design->kind == ControlKind::Edit || p.design->kind == ControlKind::Button)
                order.push_back(p.widget);
            self(self, p.design->name);
        }
    };
    visit(visit, std::string_view{});
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!order.empty())
        order.front()->setFocus();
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
    move(position.left, position.top);
}

std::u16string QtForm::Text(std::string_view control) const
{
    QWidget* w = Control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return FromQString(edit->text());
    if (auto* label = qobject_cast<QLabel*>(w))
        return FromQString(label->text());
    if (auto* button = qobject_cast<QPushButton*>(w))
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
    else if (auto* button = qobject_cast<QPushButton*>(w))
        button->setText(ToQString(text));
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
