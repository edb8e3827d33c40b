// A text of the layers below the windows in the windows' language.
#pragma once

#include <QString>

#include "base/user_text.h"

namespace quillmark {

// The pattern translated where the translations have it, its data filled in.
QString Translated(const UserText& text);

}  // namespace quillmark
