// The "Shape Properties" sheet of shapes and polygons with its one page,
// "General": the outline weight and whether the shape is filled.
#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace quillmark {

struct ShapeProperties {
    int weight = 0;  // 0: no outline
    bool noFill = false;
};

// The "General" page: the weight box with its spin and the "None" fill
// check box. The spin opens at 1 whatever the weight was.
class ShapePropertiesPage : public QWidget {
    Q_OBJECT

public:
    explicit ShapePropertiesPage(QWidget* parent = nullptr);

    QSpinBox* m_weight;
    QCheckBox* m_noFill;
};

// Shows the sheet with `properties.noFill`; OK writes the page back into
// `properties`.
bool ShowShapeProperties(QWidget* parent, ShapeProperties& properties);

}  // namespace quillmark
