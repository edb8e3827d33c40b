/*
 * Lets a number outside the range stand while it is typed: validate() calls it Intermediate, so
 * QSpinBox hands it to fixup() when the input is committed, which CommittedValue() forces through
 * interpretText().
 */
#include "clamping_spin_box.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace quillmark {

ClampingSpinBox::ClampingSpinBox(int minimum, int maximum, bool allowSign, QWidget* parent)
    : QSpinBox(parent), m_allowSign(allowSign) {
    setRange(minimum, maximum);
    setAccelerated(true);
}

QValidator::State ClampingSpinBox::validate(QString& input, int&) const {
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    static const QRegularExpression signedDigits(QStringLiteral("^[+-]?\\d*$"));
    if (!(m_allowSign ? signedDigits : digits).match(input).hasMatch()) {
        return QValidator::Invalid;
    }
    bool ok = false;
    const int value = input.toInt(&ok);
    // With a range of 1 to 50, "75" is Intermediate here and fixup() makes it 50.
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                          : QValidator::Intermediate;
}

void ClampingSpinBox::fixup(QString& input) const {
    // Only the sign and the digits count; a number too long for an int is
    // beyond either end anyway.
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    // Empty text or a lone sign meets neither branch and stays as typed.
    if (ok) {
        input = QString::number(std::clamp<qlonglong>(value, minimum(), maximum()));
    } else if (input.contains(QRegularExpression(QStringLiteral("\\d{19,}")))) {
        input = QString::number(input.startsWith(QLatin1Char('-')) ? minimum() : maximum());
    }
}

int ClampingSpinBox::CommittedValue() {
    interpretText();
    return value();
}

}  // namespace quillmark
