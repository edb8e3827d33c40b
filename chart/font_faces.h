// The windows name Windows faces. Where those are missing, fontconfig would
// put whatever happens to be installed in their place, and text would take
// other room and paint other pixels from machine to machine. So each face is
// asked for through a free face that Quillmark installs with itself (the
// package depends on it, scripts/setup installs it), and the Windows face
// is only the fallback.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace quillmark {

// The free face taken for `face`: Liberation Sans, of Arial's widths, for
// Arial and the dialog faces, DejaVu Sans, the nearest free face, for
// Verdana; any other face stands for itself.
QString StandInFace(const QString& face);

// A font of `face`'s stand-in (then `face`) with `pointSize` points (-1: the
// default size).
QFont FaceFont(const QString& face, int pointSize = -1);

}  // namespace quillmark
