// The board's fonts, described as Windows describes a font: a face, a cell
// height and an average character width in pixels, and a weight.
#pragma once

#include <QFont>

namespace quillmark {

// width 0 keeps the face's own proportions.
QFont LogicalFont(const QString& face, int height, int width, int weight);

struct BoardFonts {
    QFont small = LogicalFont(QStringLiteral("Arial"), 12, 4, 500);    // time, date, price
    QFont text = LogicalFont(QStringLiteral("Verdana"), 12, 0, 500);   // header line
    QFont bold = LogicalFont(QStringLiteral("Verdana"), 16, 0, 1000);  // strength numbers
};

}  // namespace quillmark
