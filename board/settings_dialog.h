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
    ClampingSpinBox* m_sensitivity = nullptr;
    ClampingSpinBox* m_alarmLevel = nullptr;
    ClampingSpinBox* m_divisor = nullptr;
    ClampingSpinBox* m_profitLevel = nullptr;
    ClampingSpinBox* m_timeCorrector = nullptr;
    QLineEdit* m_dataPath = nullptr;
    QCheckBox* m_showPrice = nullptr;
    QCheckBox* m_signalExport = nullptr;  // hidden
};

// The decimal integer at the start of a text, an optional sign included;
// 0 when the text starts with no number.
int LeadingInteger(const QString& text);

}  // namespace quillmark
