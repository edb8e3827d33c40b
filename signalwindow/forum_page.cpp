#include "forum_page.h"

#include <QDesktopServices>

#include "program_settings.h"

namespace quillmark {

QUrl ForumPageUrl() {
    // The INI file that holds the program's other settings, not the native one.
    const auto settings = ProgramSettings();
    const QString key = QString::fromLatin1(kForumSettingKey);
    QString address = settings->value(key).toString().trimmed();
    if (address.isEmpty()) {
        address = QString::fromLatin1(kDefaultForumAddress);
        settings->setValue(key, address);
    }
    return QUrl::fromUserInput(address);
}

void OpenForumPage() {
    const QUrl url = ForumPageUrl();
    if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace quillmark
