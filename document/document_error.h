// The one error the document layer raises for files it cannot read or write:
// its message says what is wrong, in words a user can act on.
#pragma once

#include <stdexcept>

namespace quillmark {

class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quillmark
