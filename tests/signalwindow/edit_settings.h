// Changes a few values of a signal window's live settings record.
#pragma once

#include "signalwindow/chart_dialog.h"

namespace quillmark::testing {

template <typename Edit>
void EditSettings(SignalBoardWindow& window, Edit&& edit) {
    ChartSettings settings = window.Settings();
    edit(settings);
    window.SetSettings(settings);
}

}  // namespace quillmark::testing
