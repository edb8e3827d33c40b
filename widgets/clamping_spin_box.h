// A spin box whose edit takes any number typed into it and brings a value
// outside the range to the nearest end, instead of refusing the keystroke.
#pragma once

#include <QSpinBox>

namespace quillmark {

class ClampingSpinBox : public QSpinBox {
    Q_OBJECT
public:
    // allowSign: the edit keeps a typed minus or plus sign.
    ClampingSpinBox(int minimum, int maximum, bool allowSign, QWidget* parent = nullptr);

    // Takes whatever is typed in the edit, clamped; an empty edit keeps the value.
    int CommittedValue();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    bool m_allowSign;
};

}  // namespace quillmark
