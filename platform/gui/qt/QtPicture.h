// Paints a gui::Picture with QPainter: in the dialog's preview and into PNG files.
#pragma once

#include "platform/gui/Picture.h"

#include <QWidget>

class QPainter;

namespace gui::qt {

// Paper, strokes and dots of the picture, scaled from its own size into target.
void PaintPicture(QPainter& painter, const Picture& picture, const QRectF& target);

// The preview area of the dialog: a sunken frame around the last picture it was given.
class PictureView final : public QWidget {
public:
    explicit PictureView(QWidget* parent);
    void SetPicture(Picture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

} // namespace gui::qt
