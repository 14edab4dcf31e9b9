// The Qt dialog drawn under a colour scheme with white text (as dark and high-contrast
// schemes have): the texts on the fixed green stay readable.
#include "app/dialog/Form1Design.h"
#include "platform/gui/qt/QtForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

class NoEvents final : public gui::DialogEvents {
public:
    void OnShow(gui::Window&) override {}
    void OnClick(gui::Window&, std::string_view) override {}
    void OnClose(gui::Window&) override {}
};

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(QColor c)
{
    const auto linear = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(QtFormColours, TheLabelIsReadableWhenTheSchemesTextIsWhite)
{
    int argc = 1;
    char name[] = "qt_form_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QPalette scheme = QApplication::palette();
    scheme.setColor(QPalette::WindowText, Qt::white);
    scheme.setColor(QPalette::Text, Qt::white);
    scheme.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(scheme);

    NoEvents events;
    gui::qt::QtForm form(app::Form1Design(), events);
    QLabel* label = nullptr;
    for (QLabel* l : form.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8("分割数"))
            label = l;
    ASSERT_NE(label, nullptr);
    const QImage picture = label->grab().toImage();
    const QColor green(192, 220, 192);
    ASSERT_EQ(picture.pixelColor(0, 0), green) << "the label stands on the form's green";
    // Its text: the pixels furthest from the green.
    double best = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            best = std::max(best, Contrast(picture.pixelColor(x, y), green));
    EXPECT_GE(best, 7.0) << "text on the green with too little contrast";
}

} // namespace
