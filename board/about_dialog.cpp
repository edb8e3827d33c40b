/*
 * Lays out a fixed-size About box with an icon, two texts and an OK button that closes it.
 * Positions are given in dialog units and turned into pixels from the dialog's font, and the
 * dialog owns its child widgets as their Qt parent.
 */
#include "about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "app_icon.h"
#include "chart/font_faces.h"
#include "widgets/dialog_units.h"

namespace quillmark {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("About Zel"));
    setFont(FaceFont(QStringLiteral("MS Sans Serif"), 8));
    // Needs the font set just above: units measured from another font would give a different size
    // and layout.
    const DialogUnits units(font());
    setFixedSize(units.Size(217, 55));

    auto* icon = new QLabel(this);
    const QRect iconRect = units.Rect(11, 17, 20, 20);
    // Equal dialog units need not give equal pixels across and down, so the smaller side is used
    // to fit a square icon.
    icon->setPixmap(AppIcon().pixmap(std::min(iconRect.width(), iconRect.height())));
    icon->setGeometry(iconRect);

    auto* version = new QLabel(tr("Zel Application Version 1.0.5"), this);
    version->setGeometry(units.Rect(40, 10, 119, 8));
    auto* notice = new QLabel(tr("Quillmark: trading signals learned from a live price."), this);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setGeometry(units.Rect(40, 25, 119, 19));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setGeometry(units.Rect(176, 6, 32, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quillmark
