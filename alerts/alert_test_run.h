// "quillmark --test-alerts": a test alert through every enabled channel of
// alerts.ini, each channel's result printed, without a window.
#pragma once

#include <QString>
#include <cstdio>

namespace quillmark {

// 0 when every enabled channel delivered; 1 when one failed, none is
// enabled, or the configuration was refused. Needs a QCoreApplication.
int RunAlertTest(const QString& configFolder, const QString& logPath, std::FILE* out,
                 std::FILE* err);

}  // namespace quillmark
