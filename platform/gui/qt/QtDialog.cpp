// gui::RunDialog for Linux desktops: the form design as a Qt 6 window.
#include "platform/gui/Dialog.h"
#include "platform/gui/qt/Display.h"
#include "platform/gui/qt/QtForm.h"

#include "platform/Keyboard.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>
#include <string_view>

namespace gui {

namespace {

// The design is laid out in device pixels: one design pixel is one screen pixel,
// whatever the screen's resolution or the user's scaling settings say.
void SwitchScalingOff()
{
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    unsetenv("QT_USE_PHYSICAL_DPI");
}

// Where the Esc key state comes from while the dialog runs: the keys this application
// receives (a long walk over the drawing polls it between events).
class EscapeKeyWatch final : public QObject {
public:
    bool down = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
                down = event->type() == QEvent::KeyPress;
        }
        return QObject::eventFilter(watched, event);
    }
};

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The application as both the dialog and a message box alone show themselves.
void NameApplication(std::u16string_view applicationTitle)
{
    QApplication::setApplicationName(QStringLiteral("vemo"));
    QApplication::setApplicationDisplayName(ToQString(applicationTitle));
    // Every size of the program's one icon (platform/gui/Vemo.ico).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vemo/Vemo.ico")));
}

// No exception may leave an event handler into Qt, which ends the program on one. The
// dialog's logic catches its own (gui::GuardedEvents); this catches the backend's, say
// out of memory while a picture is painted: that event is dropped, the dialog goes on.
class GuardedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            return false;
        }
    }
};

// QApplication keeps references to them: they outlive it.
int argc = 1;
char name[] = "vemo";
char* argv[] = {name, nullptr};

} // namespace

bool CanShowDialog()
{
    // Another platform plug-in asked for by name (offscreen, vnc, ...) needs no display.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view asked = platform ? platform : "";
    if (!asked.empty() && asked.substr(0, 3) != "xcb" && asked.substr(0, 7) != "wayland")
        return true;
    return qt::DisplayReachable();
}

int RunDialog(const FormDesign& design, std::u16string_view applicationTitle, DialogEvents& events)
{
    SwitchScalingOff();
    GuardedApplication app(argc, argv);
    NameApplication(applicationTitle);

    // The design's font by pixel height; fontconfig supplies a close face where Tahoma
    // is not installed, and a Japanese one for the captions.
    QFont font(QString::fromUtf16(design.fontName.data(), static_cast<qsizetype>(design.fontName.size())));
    font.setPixelSize(design.fontHeightPx);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    EscapeKeyWatch escape;
    app.installEventFilter(&escape);
    platform::SetEscapeKeySource([&escape] { return escape.down; });

    int result = 0;
    {
        qt::QtForm form(design, events);
        events.OnShow(form);
        form.show();
        result = app.exec();
    }
    if (result == 0)
        result = events.ExitCode();
    platform::SetEscapeKeySource({});
    return result;
}

bool ShowMessageAlone(std::u16string_view title, std::u16string_view text)
{
    if (!qt::DisplayReachable())
        return false;
    SwitchScalingOff();
    QApplication app(argc, argv);
    NameApplication(title);
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain OK, as the dialog's messages have
    box.exec();
    return true;
}

} // namespace gui
