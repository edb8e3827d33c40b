// Dialog units to pixels, from the dialog font's average character size:
// one horizontal unit is a quarter of the average width, one vertical unit an
// eighth of the height.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace quillmark {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect Rect(int x, int y, int w, int h) const;
    QSize Size(int w, int h) const;
    int X(int units) const;
    int Y(int units) const;

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace quillmark
