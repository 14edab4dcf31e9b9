/*
 * Draws the window icon in three sizes: a dark green diagonal on pale green, with three red dots
 * along it.
 */
#include "platform/gui/qt/QtIcon.h"

#include <QPainter>
#include <QPixmap>

namespace gui::qt {

QIcon DivisionIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(QColor(192, 220, 192));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The margin is an eighth of the side: at 32 pixels the line runs from (4, 28) to (28, 4).
        const qreal m = size / 8.0;
        painter.setPen(QPen(QColor(0, 64, 0), size / 16.0));
        painter.drawLine(QPointF(m, size - m), QPointF(size - m, m));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 0, 0));
        for (int k = 1; k <= 3; ++k) {
            const qreal t = k / 4.0;
            // Quarter steps space the dots evenly: at 32, k = 2 gives (16, 16).
            const QPointF p(m + t * (size - 2 * m), size - m - t * (size - 2 * m));
            painter.drawEllipse(p, size / 12.0 + 0.5, size / 12.0 + 0.5);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace gui::qt
