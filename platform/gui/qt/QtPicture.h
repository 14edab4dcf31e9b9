// Paints a gui::Picture with QPainter: in the dialog's preview and into PNG files.
#pragma once

#include "platform/gui/Dialog.h"
#include "platform/gui/Picture.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace gui::qt {

// Paper, strokes and dots of the picture, scaled from its own size into target.
void PaintPicture(QPainter& painter, const Picture& picture, const QRectF& target);

// The preview area of the dialog: a sunken frame around the last picture it was given. The
// wheel, a drag and a double click on it go to `input`, in pixels of the picture.
class PictureView final : public QWidget {
public:
    explicit PictureView(QWidget* parent, std::function<void(const PictureInput&)> input);
    void SetPicture(Picture picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PicturePoint At(QPointF widget) const; // inside the one-pixel frame

    Picture picture_;
    std::function<void(const PictureInput&)> input_;
    bool dragging_ = false;
    QPointF dragFrom_;
};

} // namespace gui::qt
