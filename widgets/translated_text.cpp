/*
 * Looks up the pattern before its data goes in, since translations are keyed by the unfilled text.
 */
#include "translated_text.h"

#include <QCoreApplication>

namespace quillmark {

QString Translated(const UserText& text) {
    // A null context skips the lookup.
    const QString pattern = text.context ? QCoreApplication::translate(text.context, text.pattern)
                                         : QString::fromUtf8(text.pattern);
    return QString::fromStdString(UserText::FilledIn(pattern.toStdString(), text.args));
}

}  // namespace quillmark
