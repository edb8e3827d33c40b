/*
 * Builds a QFont from a cell height and average width by measuring the font and correcting it.
 */
#include "board_fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "chart/font_faces.h"

namespace quillmark {

QFont LogicalFont(const QString& face, int height, int width, int weight) {
    QFont font = FaceFont(face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight >= QFont::Black ? QFont::Black : QFont::Weight(weight));
    // The height is that of the whole character cell, leading included.
    font.setPixelSize(height);
    const int cell = QFontMetrics(font).height();
    // Scales by height / cell, rounded: height 12 with a cell of 15 gives 10.
    if (cell > height) font.setPixelSize(std::max(1, (height * height + cell / 2) / cell));
    if (width > 0) {
        // Measured after the size is final, because the stretch is a percentage of this width.
        const int average = std::max(1, QFontMetrics(font).averageCharWidth());
        font.setStretch(
            std::clamp(static_cast<int>(std::lround(100.0 * width / average)), 1, 4000));
    }
    return font;
}

}  // namespace quillmark
