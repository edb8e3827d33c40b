// The program's own settings: organisation "RKDWP3", application
// "Zel  Application" (two blanks), as an INI file in the user's config folder.
#pragma once

#include <QSettings>
#include <memory>

namespace quillmark {

inline constexpr const char* kSettingsOrganisation = "RKDWP3";
inline constexpr const char* kSettingsApplication = "Zel  Application";

inline std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(kSettingsOrganisation),
                                       QString::fromLatin1(kSettingsApplication));
}

}  // namespace quillmark
