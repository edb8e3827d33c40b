#include "chart_dialog.h"
#include "storage/startup_configuration.h"

namespace quillmark {

std::string CChartDialog::SettingsPath() const {
    // Without a view there is no start folder: the current one serves.
    return m_pView ? SettingsFilePath(m_pView->Engine().State().m_startDir, m_symbol)
                   : SettingsFileName(m_symbol);
}

bool CChartDialog::LoadSettings() {
    return LoadSettingsFile(SettingsPath(), m_settings);
}

void CChartDialog::SaveSettings() {
    SetFieldText(m_settings.symbol, m_symbol);
    SaveSettingsFile(SettingsPath(), m_settings);  // a file that cannot be written is skipped
}

}  // namespace quillmark
