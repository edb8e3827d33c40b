#include "gsf_session.h"

#include <gsf/gsf.h>

#include <mutex>

namespace quillmark {

namespace {

// libgsf also reports damaged input as GLib warnings and failed checks on
// stderr; the caller gets the same news as a DocumentError (or the damaged
// entry is left out), so those messages would only be noise.
void DropMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

void InitGsf() {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        g_log_set_handler("libgsf:msole",
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                          DropMessage, nullptr);
    });
}

void GObjectUnref::operator()(void* object) const {
    g_object_unref(object);
}

}  // namespace quillmark
