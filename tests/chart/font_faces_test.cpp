// Each Windows face the windows name is drawn in its free stand-in, the same
// face on every machine with Quillmark's dependencies installed: a missing
// stand-in (a font package that scripts/setup or the package forgot) fails
// here, before it shifts the pictures.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "chart/font_faces.h"

namespace quillmark {
namespace {

TEST(FontFaces, EachWindowsFaceResolvesToItsStandIn) {
    const struct {
        const char* face;
        const char* resolved;
    } kCases[] = {
        {"Arial", "Liberation Sans"},         {"Verdana", "DejaVu Sans"},
        {"MS Shell Dlg", "Liberation Sans"},  {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"}, {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.face);
        const QFont font = FaceFont(QString::fromLatin1(c.face), 8);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.resolved);
        EXPECT_EQ(font.pointSize(), 8);
    }
}

}  // namespace
}  // namespace quillmark
