/*
 * Builds a fixed-size form from coordinates in dialog units, which are converted to pixels through
 * the dialog's own font. Two helpers create the labels and spin boxes as children of the dialog,
 * which therefore owns them. The constructor sets the font, derives the units from it and then
 * places everything. OK and Cancel end the dialog through accept and reject.
 */
#include "cell_reversal_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "chart/font_faces.h"
#include "widgets/dialog_units.h"

namespace quillmark {

namespace {

struct SpinField {
    int x, y, width, height;  // the edit and its spin arrows, in dialog units
};

// The text arrives as a marked literal and is translated here. The context must match the one in
// the callers' QT_TRANSLATE_NOOP, or the lookup falls back to the source text.
QLabel* AddLabel(QDialog& dialog, const DialogUnits& units, const char* text, QRect rect) {
    auto* label = new QLabel(QCoreApplication::translate("CellReversalDialog", text), &dialog);
    label->setGeometry(units.Rect(rect.x(), rect.y(), rect.width(), rect.height()));
    return label;
}

QSpinBox* AddSpin(QDialog& dialog, const DialogUnits& units, SpinField field) {
    auto* spin = new QSpinBox(&dialog);
    // A QSpinBox stops at 99 by default, so the range is needed to reach 100.
    spin->setRange(0, 100);
    spin->setValue(0);
    spin->setGeometry(units.Rect(field.x, field.y, field.width, field.height));
    return spin;
}

}  // namespace

CellReversalDialog::CellReversalDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Dialog"));
    setFont(FaceFont(QStringLiteral("MS Shell Dlg"), 8));
    // Must follow setFont: the units are measured from the font, and every position below depends
    // on them.
    const DialogUnits units(font());
    setFixedSize(units.Size(247, 109));

    AddLabel(*this, units, QT_TRANSLATE_NOOP("CellReversalDialog", "Cell sensitivity"),
             {7, 10, 86, 8});
    // Wider than the words of the first layout, so that "Reversal" shows whole.
    AddLabel(*this, units, QT_TRANSLATE_NOOP("CellReversalDialog", "Reversal"), {68, 34, 34, 8});
    AddLabel(*this, units, QT_TRANSLATE_NOOP("CellReversalDialog", "Reversal"), {68, 50, 34, 8});
    // The last row sits 4 units further right than the others: its label ends at 72 + 34 = 106,
    // before the spin at 108, as 68 + 34 = 102 lies before 104 above.
    AddLabel(*this, units, QT_TRANSLATE_NOOP("CellReversalDialog", "Reversal"), {72, 68, 34, 8});

    // An edit and the arrows at its right edge make one field.
    m_cellSensitivity = AddSpin(*this, units, {104, 7, 68 + 16, 12});
    m_firstReversal = AddSpin(*this, units, {104, 30, 68 + 16, 12});
    // No member points to this spin or the next; the dialog still owns both as children.
    AddSpin(*this, units, {104, 47, 68 + 16, 12});
    AddSpin(*this, units, {108, 64, 68 + 16, 12});

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(units.Rect(79, 77, 50, 14));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(units.Rect(139, 77, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace quillmark
