/*
 * Makes the chart's fonts at page-unit heights and fits them to a device, shrinking a scaled font
 * until its whole character cell fits.
 */
#include "chart_fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "font_faces.h"

namespace quillmark {

QFont ChartFont(int height, int weight) {
    QFont font = FaceFont(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    // Keeps the weight between Normal and Black: 0 becomes Normal, 1000 becomes Black.
    font.setWeight(weight >= QFont::Black ? QFont::Black
                                          : QFont::Weight(std::max(weight, int{QFont::Normal})));
    font.setPixelSize(height);
    return font;
}

QFont ScaledFont(const QFont& font, double pixelsPerUnit) {
    QFont scaled = font;
    const int height = std::max(1, static_cast<int>(std::lround(font.pixelSize() * pixelsPerUnit)));
    scaled.setPixelSize(height);
    const int cell = QFontMetrics(scaled).height();
    if (cell <= height) return scaled;
    // Glyph metrics do not scale exactly with the size: estimate, then step down.
    int size = std::max(1, (height * height + cell / 2) / cell);
    // For a height of 12 whose cell measures 15 the estimate is (144 + 7) / 15 = 10.
    scaled.setPixelSize(size);
    while (size > 1 && QFontMetrics(scaled).height() > height) scaled.setPixelSize(--size);
    return scaled;
}

}  // namespace quillmark
