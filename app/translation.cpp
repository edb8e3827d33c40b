#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillmark {

namespace {
const char* const kFilePrefix = "quillmark_";

// The languages the program ships a translation of; any other speaks English.
const QStringList& ShippedLanguages() {
    static const QStringList languages{QStringLiteral("ru")};
    return languages;
}

// The first of the locale's languages that has a translation, or empty.
QString ShippedLanguageOf(const QLocale& locale) {
    for (const QString& ui : locale.uiLanguages()) {
        const QString language = QLocale(ui).name().section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en")) return {};
        if (ShippedLanguages().contains(language)) return language;
    }
    return {};
}

// Qt's own dialogs (the file dialog's buttons) in the same language, where
// the system has Qt's translations; nothing is said without them.
void InstallQtTranslation(const QLocale& locale) {
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
}  // namespace

QStringList TranslationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{
        QDir::cleanPath(program + QStringLiteral("/../share/quillmark/translations"))};
#ifdef QUILLMARK_BUILD_TRANSLATIONS
    folders << QStringLiteral(QUILLMARK_BUILD_TRANSLATIONS);
#endif
    return folders;
}

bool IsKnownLanguage(const QString& code) {
    const QLocale locale(code);
    if (locale.language() == QLocale::C) return false;
    // QLocale falls back to C for what it cannot read, and reads "english"
    // as nothing either: the code must name the locale's own language.
    const QString language = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return QLocale(language).language() == locale.language();
}

QString InstallTranslation(const QString& language, const QStringList& folders) {
    if (!language.isEmpty() && !IsKnownLanguage(language))
        return QStringLiteral(
                   "unknown language \"%1\" (a code such as ru or en_US): the windows "
                   "speak English")
            .arg(language);
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    const QString shipped = ShippedLanguageOf(locale);
    if (shipped.isEmpty()) {
        if (!language.isEmpty() && locale.language() != QLocale::English)
            return QStringLiteral("no translation into %1: the windows speak English")
                .arg(QLocale::languageToString(locale.language()));
        return {};
    }
    const QString file = QString::fromLatin1(kFilePrefix) + shipped + QStringLiteral(".qm");
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path)) continue;
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(path) || translator->isEmpty()) {
            delete translator;
            return QStringLiteral("the translation %1 cannot be read: the windows speak English")
                .arg(QDir::toNativeSeparators(path));
        }
        QCoreApplication::installTranslator(translator);
        InstallQtTranslation(locale);
        return {};
    }
    return QStringLiteral("the translation %1 is missing (looked in %2): the windows speak English")
        .arg(file, folders.join(QStringLiteral(", ")));
}

}  // namespace quillmark
