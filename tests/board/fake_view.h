// A chart view for the signal window's tests: a real engine in a fresh start
// directory, and a log of what the window asked of the view.
#pragma once

#include <QObject>
#include <vector>

#include "board/signal_board_window.h"
#include "engine/signal_engine.h"
#include "storage/settings_file.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace quillmark::testing {

inline constexpr int kShownEvent = 1401;    // the window showed itself
inline constexpr int kExitEvent = 1402;     // Exit
inline constexpr int kPromptEvent = -1;     // the price file wanted
inline constexpr int kShowChartEvent = -2;  // the way back to the chart

class FakeView {
public:
    // Answers the window as a chart view does.
    void Attach(SignalBoardWindow& window) {
        window.SetStartDir(engine.State().m_startDir);
        QObject::connect(&window, &SignalBoardWindow::shown,
                         [this] { events.push_back(kShownEvent); });
        QObject::connect(&window, &SignalBoardWindow::priceFileWanted,
                         [this] { events.push_back(kPromptEvent); });
        QObject::connect(&window, &SignalBoardWindow::exitRequested,
                         [this] { events.push_back(kExitEvent); });
        QObject::connect(&window, &SignalBoardWindow::chartRequested,
                         [this] { events.push_back(kShowChartEvent); });
        QObject::connect(
            &window, &SignalBoardWindow::settingsChosen,
            [this](const ChartSettings& settings) { ApplySettings(engine, settings); });
    }

    TempDir dir;
    PatternStores stores;
    FakeHost host;
    SignalEngine engine{stores, host, dir.path().string()};
    std::vector<int> events;
};

}  // namespace quillmark::testing
