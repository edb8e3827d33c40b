/*
 * Each function returns a UserText of three parts: the translation context, an English text with
 * numbered places, and the values for those places in order. Nothing is translated or filled in
 * here, so one notice can be shown in several languages.
 */
#include "session_notices.h"

namespace quillmark {

namespace {
// Must match the literal inside each QT_TRANSLATE_NOOP, which only marks a text for extraction and
// returns it unchanged; under another context the translation would not be found.
constexpr const char* kContext = "Session";
}

UserText AnalysisStoppedNotice(const std::string& reason) {
    return {kContext, QT_TRANSLATE_NOOP("Session", "analysis stopped: %1"), {reason}};
}

UserText SetInUseNotice(const std::string& suffix, const std::string& symbol) {
    return {kContext,
            QT_TRANSLATE_NOOP("Session", "signals %1 of %2 are in use by another program"),
            {suffix, symbol}};
}

UserText SetNotLockedNotice(const std::string& suffix, const std::string& symbol,
                            const std::string& lockPath, const std::string& reason) {
    return {kContext,
            QT_TRANSLATE_NOOP("Session",
                              "cannot lock signals %1 of %2 (%3: %4): they are neither loaded nor "
                              "saved"),
            {suffix, symbol, lockPath, reason}};
}

UserText SaveFailedNotice(const std::string& file, const std::string& reason) {
    return {kContext, QT_TRANSLATE_NOOP("Session", "cannot save signals: %1: %2"), {file, reason}};
}

UserText EventsFailedNotice(const std::string& reason) {
    return {kContext, QT_TRANSLATE_NOOP("Session", "cannot write events: %1"), {reason}};
}

UserText NoJournalNotice(const std::string& path, const std::string& reason) {
    return {kContext,
            QT_TRANSLATE_NOOP("Session", "no journal: the journal %1 cannot be used: %2"),
            {path, reason}};
}

UserText JournalWriteNotice(const std::string& reason) {
    return {kContext, QT_TRANSLATE_NOOP("Session", "cannot write the journal: %1"), {reason}};
}

}  // namespace quillmark
