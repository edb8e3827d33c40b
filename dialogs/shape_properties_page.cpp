/*
 * Asks for a shape's outline weight and fill in a modal sheet with one tab. The page class builds
 * the controls, while ShowShapeProperties wraps it in a dialog, runs it and copies the results
 * out. The caller's struct changes on OK alone; after Cancel it is as it was and the function
 * returns false.
 */
#include "shape_properties_page.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/modal.h"

namespace quillmark {

namespace {
constexpr int kMaxWeight = 100;
}  // namespace

// Both controls start as children of the page; adding them to the group boxes' layouts later makes
// those boxes their parents.
ShapePropertiesPage::ShapePropertiesPage(QWidget* parent)
    : QWidget(parent), m_weight(new QSpinBox(this)), m_noFill(new QCheckBox(tr("None"), this)) {
    m_weight->setObjectName(QStringLiteral("weight"));
    // Set before the value, because a spin box clamps a value to the range it has at that moment.
    // Zero is allowed and stands for no outline.
    m_weight->setRange(0, kMaxWeight);
    m_weight->setValue(1);
    m_noFill->setObjectName(QStringLiteral("noFill"));

    auto* outline = new QGroupBox(tr("Outline"), this);
    auto* outlineLayout = new QHBoxLayout(outline);
    outlineLayout->addWidget(new QLabel(tr("Weight:"), outline));
    outlineLayout->addWidget(m_weight);
    outlineLayout->addStretch();
    auto* fill = new QGroupBox(tr("Fill"), this);
    auto* fillLayout = new QHBoxLayout(fill);
    fillLayout->addWidget(m_noFill);
    fillLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outline);
    layout->addWidget(fill);
    layout->addStretch();
}

bool ShowShapeProperties(QWidget* parent, ShapeProperties& properties) {
    // The sheet lives on the stack and owns the tabs, page and buttons, so the controls must be
    // read before the function returns.
    QDialog sheet(parent);
    sheet.setWindowTitle(ShapePropertiesPage::tr("Shape Properties"));
    auto* pages = new QTabWidget(&sheet);
    auto* page = new ShapePropertiesPage(pages);
    pages->addTab(page, ShapePropertiesPage::tr("General"));
    // The box shows the spin's start, not the stored weight.
    page->m_noFill->setChecked(properties.noFill);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    // Wide enough for its title beside the title bar's buttons, in any language.
    sheet.setMinimumWidth(sheet.fontMetrics().horizontalAdvance(sheet.windowTitle()) * 3 / 2 + 96);
    if (RunModal(sheet) != QDialog::Accepted) return false;
    // Takes the spin as it stands: a stored weight of 5 becomes 1 when OK is pressed without
    // touching the box.
    properties.weight = page->m_weight->value();
    properties.noFill = page->m_noFill->isChecked();
    return true;
}

}  // namespace quillmark
