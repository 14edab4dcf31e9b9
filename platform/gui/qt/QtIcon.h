// The dialog's own window icon, drawn rather than shipped as an image file.
#pragma once

#include <QIcon>

namespace gui::qt {

QIcon DivisionIcon(); // a line divided by points, on money green

} // namespace gui::qt
