#include "signal_board_window.h"
#include "storage/settings_file.h"

namespace quillmark {

bool SignalBoardWindow::LoadSettings() {
    return quillmark::LoadSettings(StartDir(), m_symbol, m_settings);
}

// A file that cannot be written leaves the settings in force for this run;
// the log and the caption say so.
bool SignalBoardWindow::SaveSettings() {
    if (quillmark::SaveSettings(StartDir(), m_symbol, m_settings)) return true;
    const QString path = QString::fromStdString(SettingsFilePath(StartDir(), m_symbol));
    qWarning("quillmark: cannot save settings: %s", qPrintable(path));
    setWindowTitle(tr("cannot save settings: %1").arg(path));
    return false;
}

}  // namespace quillmark
