#include "chart_dialog.h"
#include "storage/file_io.h"

namespace quillmark {

std::string CChartDialog::SettingsPath() const {
    const std::string folder = m_pView ? m_pView->Engine().m_startDir : std::string();
    return JoinPath(folder, SettingsFileName(m_symbol));
}

bool CChartDialog::LoadSettings() {
    return LoadSettingsFile(SettingsPath(), m_settings);
}

void CChartDialog::SaveSettings() {
    SetFieldText(m_settings.symbol, m_symbol);
    SaveSettingsFile(SettingsPath(), m_settings);  // a file that cannot be written is skipped
}

}  // namespace quillmark
