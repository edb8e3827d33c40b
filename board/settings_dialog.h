// The settings dialog: edits the signal window's live settings
// record, applies the box values to the engine and saves the settings file.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace quillmark {

class SignalBoardWindow;
class ClampingSpinBox;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Puts the defaults into the window's record at once, even if the dialog
    // is then cancelled.
    explicit SettingsDialog(SignalBoardWindow& window, QWidget* parent = nullptr);

    SignalBoardWindow& Window() const { return m_window; }

    void accept() override;  // OK: read back, hand to the chart, save

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void FillFromSettings();
    void CentreOnScreen();
    void SlideIn();

    SignalBoardWindow& m_window;
    // The controls are named after their numbers ("spin104", "control147").
    ClampingSpinBox* m_sensitivity = nullptr;    // 104, edit 124
    ClampingSpinBox* m_alarmLevel = nullptr;     // 106, edit 126
    ClampingSpinBox* m_divisor = nullptr;        // 105, edit 125
    ClampingSpinBox* m_profitLevel = nullptr;    // 108, edit 129
    ClampingSpinBox* m_timeCorrector = nullptr;  // 107, edit 128
    QLineEdit* m_dataPath = nullptr;             // 147
    QCheckBox* m_showPrice = nullptr;            // 142
    QCheckBox* m_signalExport = nullptr;         // 143, hidden
};

// The decimal integer at the start of a text, an optional sign included;
// 0 when the text starts with no number.
int LeadingInteger(const QString& text);

}  // namespace quillmark
