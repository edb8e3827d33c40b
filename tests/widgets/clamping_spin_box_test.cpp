/*
 * Checks a spin box that accepts typed numbers beyond its range and clamps them when the value is
 * taken. One test sets the text directly and reads CommittedValue; the other types key by key and
 * looks at what the edit lets in. Qt Test runs each test once per row of the function with the
 * same name and the suffix _data.
 */
#include <QLineEdit>
#include <QTest>

#include "widgets/clamping_spin_box.h"

namespace quillmark {

class ClampingSpinBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedTextIsClamped_data() {
        QTest::addColumn<bool>("allowSign");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("committed");
        QTest::newRow("inside") << false << "17" << 17;
        QTest::newRow("above") << false << "150" << 32;
        QTest::newRow("below") << false << "0" << 1;
        // Twenty digits do not fit an int, yet the result is the nearer limit, chosen by sign in
        // the signed case below.
        QTest::newRow("too long for an int") << false << "99999999999999999999" << 32;
        // 5 is the value the test sets before it replaces the text.
        QTest::newRow("empty keeps the value") << false << "" << 5;
        QTest::newRow("signed below") << true << "-40" << -23;
        QTest::newRow("signed too long") << true << "-99999999999999999999" << -23;
        QTest::newRow("plus sign") << true << "+7" << 7;
    }
    void typedTextIsClamped() {
        QFETCH(bool, allowSign);
        QFETCH(QString, typed);
        const int minimum = allowSign ? -23 : 1;
        const int maximum = allowSign ? 23 : 32;
        ClampingSpinBox box(minimum, maximum, allowSign);
        box.setValue(5);
        // setText bypasses the validator, and neither Enter nor a loss of focus follows, so
        // CommittedValue has to deal with the raw text itself.
        box.findChild<QLineEdit*>()->setText(typed);
        QTEST(box.CommittedValue(), "committed");
    }

    // A keystroke that is no part of a number is refused; one beyond the
    // range is let through, to be clamped when the edit is taken.
    void refusesWhatIsNoNumber_data() {
        QTest::addColumn<bool>("allowSign");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::newRow("letter") << false << "1a" << int(QValidator::Invalid);
        QTest::newRow("sign not allowed") << false << "-1" << int(QValidator::Invalid);
        QTest::newRow("beyond the range") << false << "40" << int(QValidator::Intermediate);
        QTest::newRow("in range") << false << "4" << int(QValidator::Acceptable);
        QTest::newRow("sign allowed") << true << "-4" << int(QValidator::Acceptable);
    }
    void refusesWhatIsNoNumber() {
        QFETCH(bool, allowSign);
        QFETCH(QString, input);
        ClampingSpinBox box(allowSign ? -23 : 1, 32, allowSign);
        QLineEdit* edit = box.findChild<QLineEdit*>();
        // Without this the keys would be added to the number already shown.
        edit->clear();
        QTest::keyClicks(edit, input);
        // A refused keystroke leaves the edit short of what was typed.
        const bool tookAll = edit->text() == input;
        QFETCH(int, state);
        // Intermediate and Acceptable both let every key through, so "40" stays whole, while "1a"
        // is cut to "1".
        QCOMPARE(tookAll, state != int(QValidator::Invalid));
    }
};

}  // namespace quillmark

QTEST_MAIN(quillmark::ClampingSpinBoxTest)
#include "clamping_spin_box_test.moc"
