// The language of the windows: the user's locale, or the one named on the
// command line, loaded from the program's .qm files.
#pragma once

#include <QString>
#include <QStringList>

namespace quillmark {

// Where the .qm files may lie: beside an installed program
// (share/quillmark/translations) and in the build tree.
QStringList TranslationFolders();

// Loads the translation of `language` (a code such as "ru" or "ru_RU"; empty
// for the environment's locale) into the application. English needs none.
// The .qm files are looked for in `folders`, in order. Returns what the user
// should be told once, empty when all is well; the windows then speak English.
QString InstallTranslation(const QString& language,
                           const QStringList& folders = TranslationFolders());

// Whether `code` names a language that QLocale knows ("en", "ru_RU", "de").
bool IsKnownLanguage(const QString& code);

}  // namespace quillmark
