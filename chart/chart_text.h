// Text on a page whose painter maps page units to the device with y upwards.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace quillmark {

// Draws `text` upright with its top-left corner at `point` (page units), so
// that it hangs below the point. `font` is a chart font (chart_fonts.h).
// The background stays as it is.
void DrawPageText(QPainter& painter, QPoint point, const QString& text, const QFont& font,
                  const QColor& colour);

}  // namespace quillmark
