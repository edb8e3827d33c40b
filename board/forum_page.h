// The forum page the signal window's menu opens. Its address is a setting of
// the program, so that a user can point it at the forum they use.
#pragma once

#include <QString>
#include <QUrl>

namespace quillmark {

inline constexpr const char* kForumSettingKey = "Forum/Address";
inline constexpr const char* kDefaultForumAddress = "https://forum.quillmark.example/";

// The address from the settings; the default is written there when absent,
// so that the user finds the value to change.
QUrl ForumPageUrl();

// Opens the page with the desktop's handler when it is an http or https
// address; anything else, and a failure, changes nothing.
void OpenForumPage();

}  // namespace quillmark
