// Changes a few values of a signal window's live settings record.
#pragma once

#include "board/signal_board_window.h"

namespace quillmark::testing {

template <typename Edit>
void EditSettings(SignalBoardWindow& window, Edit&& edit) {
    ChartSettings settings = window.Settings();
    edit(settings);
    window.SetSettings(settings);
}

}  // namespace quillmark::testing
