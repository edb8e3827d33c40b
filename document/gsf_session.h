// What every use of libgsf shares, without GLib's headers: its one-time
// set-up and the release of its objects.
#pragma once

#include <memory>

namespace quillmark {

// Sets libgsf up on first use; safe to call from anywhere, any number of times.
void InitGsf();

struct GObjectUnref {
    void operator()(void* object) const;
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

}  // namespace quillmark
