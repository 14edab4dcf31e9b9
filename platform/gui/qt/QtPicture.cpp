#include "platform/gui/qt/QtPicture.h"

#include <QPainter>
#include <QMouseEvent>
#include <QPainterPath>
#include <QWheelEvent>

#include <utility>

namespace gui::qt {

namespace {

QColor Colour(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace

void PaintPicture(QPainter& painter, const Picture& picture, const QRectF& target)
{
    painter.save();
    painter.fillRect(target, Colour(kPaperColour));
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal sx = picture.width > 0 ? target.width() / picture.width : 1.0;
    const qreal sy = picture.height > 0 ? target.height() / picture.height : 1.0;
    auto at = [&](const PicturePoint& p) {
        return QPointF(target.left() + p.x * sx, target.top() + p.y * sy);
    };
    // Paths of a bounded number of vertices per ink: a hundred thousand strokes are a few
    // calls, and no path grows with the drawing (one path of everything failed to allocate
    // on a large drawing when memory ran short). A stroke longer than a batch goes on in
    // the next one from its last vertex.
    for (Ink ink : kInksInOrder) {
        QPen pen(Colour(InkColour(ink)));
        pen.setWidthF(ink == Ink::Mark ? 2.0 : 1.0);
        QPainterPath path;
        int vertices = 0;
        auto flush = [&] {
            if (vertices > 0)
                painter.strokePath(path, pen);
            path.clear();
            vertices = 0;
        };
        for (const Stroke& s : picture.strokes) {
            if (s.ink != ink || s.count == 0)
                continue;
            path.moveTo(at(picture.vertices[s.first]));
            ++vertices;
            for (uint32_t i = 1; i < s.count; ++i) {
                if (vertices >= kPictureBatch) {
                    flush();
                    path.moveTo(at(picture.vertices[s.first + i - 1]));
                    ++vertices;
                }
                path.lineTo(at(picture.vertices[s.first + i]));
                ++vertices;
            }
        }
        flush();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(kDotColour));
    const qreal r = picture.dotRadius * (sx + sy) / 2.0;
    for (const PicturePoint& p : picture.dots)
        painter.drawEllipse(at(p), r, r);
    painter.restore();
}

PictureView::PictureView(QWidget* parent, std::function<void(const PictureInput&)> input)
    : QWidget(parent), input_(std::move(input))
{
    setFocusPolicy(Qt::NoFocus);
}

PicturePoint PictureView::At(QPointF widget) const
{
    return {static_cast<float>(widget.x() - 1.0), static_cast<float>(widget.y() - 1.0)};
}

void PictureView::wheelEvent(QWheelEvent* event)
{
    // 120 eighths of a degree are one click of a wheel that clicks.
    const float steps = static_cast<float>(event->angleDelta().y()) / 120.0f;
    if (steps != 0.0f && input_)
        input_({.kind = PictureInput::Kind::Zoom, .at = At(event->position()), .steps = steps});
    event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && input_) {
        const QPointF by = event->position() - dragFrom_;
        dragFrom_ = event->position();
        if (!by.isNull())
            input_({.kind = PictureInput::Kind::Pan, .dx = static_cast<float>(by.x()),
                    .dy = static_cast<float>(by.y())});
    }
    event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        unsetCursor();
    }
    event->accept();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && input_)
        input_({.kind = PictureInput::Kind::Fit});
    event->accept();
}

void PictureView::SetPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The classic sunken frame: shadow above and left, highlight below and right.
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    try {
        PaintPicture(painter, picture_, inner);
    } catch (...) {
        // Out of memory half way: the picture stays partly painted, the program goes on
        // (an exception must not leave an event handler of Qt).
    }
}

} // namespace gui::qt
