#include "chart_dialog.h"
#include "storage/startup_configuration.h"

namespace quillmark {

std::string CChartDialog::StartDir() const {
    // Without a view there is no start folder: the current one serves.
    return m_pView ? m_pView->Engine().State().m_startDir : std::string();
}

bool CChartDialog::LoadSettings() {
    return quillmark::LoadSettings(StartDir(), m_symbol, m_settings);
}

void CChartDialog::SaveSettings() {
    // A file that cannot be written is skipped.
    quillmark::SaveSettings(StartDir(), m_symbol, m_settings);
}

}  // namespace quillmark
