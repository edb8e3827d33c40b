#include "forum_page.h"

#include <QDesktopServices>

#include "widgets/program_settings.h"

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

// The address comes from a settings file anyone may edit: only a web page
// is opened, never a local file or a program.
void OpenForumPage() {
    const QUrl url = ForumPageUrl();
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

}  // namespace quillmark
