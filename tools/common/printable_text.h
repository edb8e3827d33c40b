// Text from outside (a server's reason phrase or close reason, an address the
// user typed) as it may go to a terminal, where control characters would
// move the cursor, recolour or retitle it.
#pragma once

#include <string>
#include <string_view>

namespace quillmark {

// `text` with each control character (C0, DEL and, in UTF-8, C1) written as
// \xHH; everything else as it is.
std::string PrintableText(std::string_view text);

// An address without what may be secret in it: user, password, query and
// fragment.
std::string ShownAddress(std::string_view url);

}  // namespace quillmark
