// The chart's fonts. A font's pixel size holds its height in page units, and
// that height is the whole character cell, as the chart's texts were laid
// out for; ScaledFont turns it into a font for the device.
#pragma once

#include <QFont>

namespace quillmark {

// "Verdana" (through its stand-in) of `height` page units.
QFont ChartFont(int height, int weight);

// `font` for a device with `pixelsPerUnit` pixels per page unit vertically:
// the character cell, leading included, fits the scaled height.
QFont ScaledFont(const QFont& font, double pixelsPerUnit);

}  // namespace quillmark
