/*
 * Passes what a chart session reports or asks on to its signal window. The window can be destroyed
 * while the session still holds this link, so the pointer is tested on every call. Once it is
 * null, calls that would show something do nothing, and the two that return a value give a
 * default: fresh settings, or false from the dialog.
 */
#include "board_link.h"

#include <QStringList>

#include "board/settings_dialog.h"
#include "widgets/modal.h"
#include "widgets/translated_text.h"

namespace quillmark {

void BoardLink::ShowCaption(const std::vector<UserText>& parts) {
    if (!m_window) return;
    QStringList texts;
    for (const UserText& part : parts) texts << Translated(part);
    // A failing alert channel is said after the session's own text.
    const QString notice = m_window->property(kAlertNoticeProperty).toString();
    // Parts A and B with notice N give the title "A | B - N"; an unset property reads as an empty
    // string and adds no dash.
    m_window->setWindowTitle(texts.join(QStringLiteral(" | ")) +
                             (notice.isEmpty() ? QString() : QStringLiteral(" - ") + notice));
}

void BoardLink::SetPriceText(const std::string& text) {
    if (m_window) m_window->m_priceText = text;
}

// The board keeps a signal's side as its direction: 0 buy, 1 sell.
void BoardLink::AddSignal(Side side, int strength) {
    if (m_window) m_window->AddSignal(SideIndex(side), strength);
}

void BoardLink::ShowSignalCount(int count) {
    if (m_window) m_window->SetSignalCount(count);
}

void BoardLink::ShowLeftOutSignals(int count) {
    if (m_window) m_window->SetLeftOutSignals(count);
}

void BoardLink::ShowJournal(const std::string& path) {
    if (m_window) m_window->ReadTrackLine(path);
}

void BoardLink::SetSymbol(const std::string& symbol) {
    if (m_window) m_window->m_symbol = symbol;
}

void BoardLink::SetSignalFilesLoaded(bool loaded) {
    if (m_window) m_window->SetSignalFilesLoaded(loaded);
}

ChartSettings BoardLink::Settings() const {
    return m_window ? m_window->Settings() : ChartSettings{};
}

void BoardLink::SetSettings(const ChartSettings& settings) {
    if (m_window) m_window->SetSettings(settings);
}

bool BoardLink::RunSettingsDialog() {
    if (!m_window) return false;
    SettingsDialog dialog(*m_window);
    // Closing the dialog in any way but accepting it gives false, the same answer as having no
    // window.
    return RunModal(dialog, m_window) == QDialog::Accepted;
}

}  // namespace quillmark
