#include "board_link.h"

#include <QCoreApplication>
#include <string_view>

#include "board/settings_dialog.h"
#include "engine/signal_engine.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {
// The engine's fixed caption, for the translation; the other captions are data.
constexpr const char* kDataErrorText = QT_TRANSLATE_NOOP(
    "Captions", "data reading error! - Please set a correct path to .dat file with price...");
static_assert(std::string_view(kDataErrorText) == kDataErrorCaption);

// Each part of a caption ("notice | caption") in the windows' language where
// it has a translation, as it is otherwise.
QString TranslatedCaption(const std::string& text) {
    QStringList parts = QString::fromStdString(text).split(QStringLiteral(" | "));
    for (QString& part : parts)
        part = QCoreApplication::translate("Captions", part.toUtf8().constData());
    return parts.join(QStringLiteral(" | "));
}
}  // namespace

void BoardLink::ShowCaption(const std::string& text) {
    if (!m_window) return;
    // A failing alert channel is said after the session's own text.
    const QString notice = m_window->property(kAlertNoticeProperty).toString();
    m_window->setWindowTitle(TranslatedCaption(text) +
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
    return RunModal(dialog, m_window) == QDialog::Accepted;
}

}  // namespace quillmark
