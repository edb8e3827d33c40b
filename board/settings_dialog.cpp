/*
 * Builds the settings dialog at fixed positions, fills it from the window's settings and hands the
 * edited values back on OK. The constructor sets the font first, then creates the controls, fills
 * them and centres the dialog, since each step relies on the one before. The window holds the
 * settings record; the dialog works on copies and passes them back through the window's setters.
 * Each time the dialog is shown, a mask animation reveals it.
 */
#include "settings_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVariantAnimation>
#include <algorithm>
#include <climits>

#include "chart/font_faces.h"
#include "signal_board_window.h"
#include "storage/settings_file.h"
#include "widgets/clamping_spin_box.h"
#include "widgets/dialog_units.h"

namespace quillmark {

namespace {
const QColor kDialogColour(223, 236, 240);
constexpr int kSlideInMilliseconds = 200;

// The edit and the spin beside it make one spin box here.
constexpr int kSpinWidth = 12;
}  // namespace

// Reads the number at the start of a text and ignores what follows: " -7 h" gives -7, and a text
// without a leading number gives 0.
int LeadingInteger(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return 0;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    // Here the digits did not fit 64 bits, so the sign alone picks the limit. A number such as
    // 99999999999 fits and is clamped below instead.
    if (!ok) return match.captured(1).startsWith(QLatin1Char('-')) ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<qlonglong>(value, INT_MIN, INT_MAX));
}

SettingsDialog::SettingsDialog(SignalBoardWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_window(window) {
    // Must come before the size and the controls: both convert dialog units to pixels with this
    // font.
    setFont(FaceFont(QStringLiteral("MS Shell Dlg"), 8));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kDialogColour);
    colours.setColor(QPalette::Base, kDialogColour);
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(DialogUnits(font()).Size(275, 181));

    BuildControls();
    FillFromSettings();
    CentreOnScreen();
}

void SettingsDialog::BuildControls() {
    const DialogUnits du(font());
    // These helpers take plain literals and call tr on a variable, so the callers mark each text
    // with QT_TR_NOOP for the translation tools to find.
    auto group = [&](const char* title, int x, int y, int w, int h) {
        (new QGroupBox(tr(title), this))->setGeometry(du.Rect(x, y, w, h));
    };
    auto button = [&](const char* text, const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(du.Rect(x, y, w, h));
        // A focused button takes Enter, so Enter on Cancel cancels.
        b->setAutoDefault(true);
        return b;
    };
    auto spin = [&](const char* name, int editX, int y, int editWidth, int min, int max) {
        // The third argument is true only for a range that goes below zero, here the time
        // corrector's.
        auto* s = new ClampingSpinBox(min, max, min < 0, this);
        s->setObjectName(QString::fromLatin1(name));
        s->setGeometry(du.Rect(editX, y, editWidth + kSpinWidth, 12));
        return s;
    };
    auto check = [&](const char* text, const char* name, int x, int y, int w, int h) {
        auto* c = new QCheckBox(tr(text), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(du.Rect(x, y, w, h));
        return c;
    };

    // Group boxes first, so that the controls inside lie above them.
    group(QT_TR_NOOP("Zel settings"), 9, 6, 256, 168);
    group(QT_TR_NOOP("Sensitivity"), 168, 46, 87, 33);
    group(QT_TR_NOOP("Audio alarm level"), 168, 81, 88, 33);
    group(QT_TR_NOOP("Divide signal strength by"), 168, 115, 88, 30);
    group(QT_TR_NOOP("Profit Level"), 78, 81, 88, 33);
    group(QT_TR_NOOP("Time Corrector"), 78, 115, 88, 30);

    (new QLabel(tr("Path to data :"), this))->setGeometry(du.Rect(27, 17, 69, 8));
    m_dataPath = new QLineEdit(this);
    m_dataPath->setObjectName(QStringLiteral("dataPath"));
    m_dataPath->setReadOnly(true);
    m_dataPath->setGeometry(du.Rect(26, 26, 222, 12));
    button(QT_TR_NOOP("Browse"), "browseButton", 213, 38, 44, 12)
        ->hide();  // kept hidden: no function
    m_showPrice = check(QT_TR_NOOP("Show current price with signal"), "showPrice", 26, 49, 115, 10);
    m_signalExport = check(QT_TR_NOOP("Signal exports"), "signalExport", 26, 60, 64, 10);
    m_signalExport->hide();

    // These ranges also bound what accept can store for the time corrector, which it clamps to the
    // box's own minimum and maximum.
    m_sensitivity = spin("sensitivity", 194, 60, 43, 1, 50);
    m_alarmLevel = spin("alarmLevel", 196, 95, 41, 1, 1500);
    m_divisor = spin("divisor", 197, 128, 40, 1, 32);
    m_profitLevel = spin("profitLevel", 105, 95, 41, 10, 5000);
    m_timeCorrector = spin("timeCorrector", 105, 128, 41, -23, 23);

    QPushButton* ok = button(QT_TR_NOOP("OK"), "okButton", 18, 157, 44, 12);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(button(QT_TR_NOOP("Cancel"), "cancelButton", 213, 157, 43, 12), &QPushButton::clicked,
            this, &SettingsDialog::reject);
    button(QT_TR_NOOP("Set Font"), "setFontButton", 119, 157, 43, 12)
        ->hide();  // kept hidden: no function
}

void SettingsDialog::FillFromSettings() {
    ChartSettings s = m_window.Settings();
    // The defaults stay in the record, even when the dialog is cancelled.
    ApplySettingsDefaults(s);
    m_window.SetSettings(s);
    m_sensitivity->setValue(s.sensitivity);
    m_alarmLevel->setValue(s.alarmLevel);
    m_divisor->setValue(s.strengthDivisor);
    m_timeCorrector->setValue(s.timeCorrector);
    m_dataPath->setText(QString::fromStdString(FieldText(s.dataPath)));
    m_showPrice->setChecked(s.showPrice != 0);
    m_signalExport->setChecked(s.signalExport != 0);
    m_profitLevel->setValue(s.profitLevel);
    // Sensitivity and profit level choose the signal files: once these are
    // loaded they stay for the rest of the run.
    if (m_window.SignalFilesLoaded()) {
        // A disabled box keeps its value, and accept still reads it.
        m_sensitivity->setEnabled(false);
        m_profitLevel->setEnabled(false);
    }
}

void SettingsDialog::accept() {
    // Starts from the window's current record, so fields that are not edited here, such as the
    // data path and the signal export flag, keep their values.
    ChartSettings s = m_window.Settings();
    s.alarmLevel = m_alarmLevel->CommittedValue();
    s.strengthDivisor = m_divisor->CommittedValue();
    s.showPrice = m_showPrice->isChecked() ? 1 : 0;
    s.sensitivity = m_sensitivity->CommittedValue();
    s.profitLevel = m_profitLevel->CommittedValue();
    m_window.ChooseSettings(s);
    // Read from the text and added only after ChooseSettings, which therefore gets the previous
    // corrector. A text of "30" becomes 23, and an empty one becomes 0.
    s.timeCorrector = std::clamp(LeadingInteger(m_timeCorrector->text()),
                                 m_timeCorrector->minimum(), m_timeCorrector->maximum());
    m_window.SetSettings(s);
    // Takes no record of its own, so SetSettings has to come first.
    m_window.SaveSettings();
    QDialog::accept();
}

void SettingsDialog::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The dialog is frameless, so its size is that of the whole frame. Without a primary screen it
    // is left where it is.
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SlideIn();
}

// Reveals the dialog from its bottom edge upwards, then activates it.
void SettingsDialog::SlideIn() {
    // The dialog owns the animation in case it goes first; otherwise the animation deletes itself
    // when it stops.
    auto* slide = new QVariantAnimation(this);
    slide->setDuration(kSlideInMilliseconds);
    slide->setStartValue(1);
    slide->setEndValue(height());
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const int shown = value.toInt();
        // Only the mask changes, not the geometry: at a height of 300 with 75 shown, rows 225 to
        // 299 are visible.
        setMask(QRegion(0, height() - shown, width(), shown));
    });
    connect(slide, &QVariantAnimation::finished, this, [this] { clearMask(); });
    // Matches the start value of 1, so the dialog begins with just its bottom row visible.
    setMask(QRegion(0, height() - 1, width(), 1));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    raise();
    activateWindow();
}

}  // namespace quillmark
