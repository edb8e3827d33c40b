// What the sessions say in the boards' captions, in English with its data;
// the board shows it in the windows' language, the log in English.
#pragma once

#include <string>

#include "base/user_text.h"

namespace quillmark {

UserText AnalysisStoppedNotice(const std::string& reason);
// The lock of the signal files "SUFFIX" of SYMBOL.
UserText SetInUseNotice(const std::string& suffix, const std::string& symbol);
UserText SetNotLockedNotice(const std::string& suffix, const std::string& symbol,
                            const std::string& lockPath, const std::string& reason);
UserText SaveFailedNotice(const std::string& file, const std::string& reason);
UserText EventsFailedNotice(const std::string& reason);
// The journal could not be opened, for JournalProblem's reason.
UserText NoJournalNotice(const std::string& path, const std::string& reason);
UserText JournalWriteNotice(const std::string& reason);

}  // namespace quillmark
