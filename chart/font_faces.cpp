/*
 * Swaps known Windows faces for free ones and builds fonts that ask for the free face before the
 * Windows one.
 */
#include "font_faces.h"

#include <array>
#include <utility>

namespace quillmark {

QString StandInFace(const QString& face) {
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 4> kStandIns{{
        {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
        {QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
        {QLatin1StringView("MS Shell Dlg"), QLatin1StringView("Liberation Sans")},
        {QLatin1StringView("Verdana"), QLatin1StringView("DejaVu Sans")},
    }};
    // Case does not matter: "verdana" finds DejaVu Sans too.
    for (const auto& [windowsFace, standIn] : kStandIns) {
        if (face.compare(windowsFace, Qt::CaseInsensitive) == 0) return standIn;
    }
    return face;
}

QFont FaceFont(const QString& face, int pointSize) {
    const QString standIn = StandInFace(face);
    QFont font(standIn, pointSize);
    if (standIn != face) font.setFamilies(QStringList{standIn, face});
    return font;
}

}  // namespace quillmark
