// Codes of the notification the signal window sends to its chart view.
#pragma once

namespace quillmark {

inline constexpr int NOTIFY_WINDOW_SHOWN = 1401;
inline constexpr int NOTIFY_EXIT = 1402;
inline constexpr int NOTIFY_STEP_RIGHT = 1403;
inline constexpr int NOTIFY_STEP_LEFT = 1404;

}  // namespace quillmark
