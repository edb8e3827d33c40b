#include "forum_page.h"

#include <QDesktopServices>
#include <QSettings>

namespace quillmark {

QUrl ForumPageUrl() {
    // The INI file that holds the program's other settings, not the native one.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromLatin1(kSettingsOrganisation),
                       QString::fromLatin1(kSettingsApplication));
    const QString key = QString::fromLatin1(kForumSettingKey);
    QString address = settings.value(key).toString().trimmed();
    if (address.isEmpty()) {
        address = QString::fromLatin1(kDefaultForumAddress);
        settings.setValue(key, address);
    }
    return QUrl::fromUserInput(address);
}

void OpenForumPage() {
    const QUrl url = ForumPageUrl();
    if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace quillmark
