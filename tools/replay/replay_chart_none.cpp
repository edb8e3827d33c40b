// quillmark-replay built without the Qt layers: no chart pictures.
#include "replay_chart.h"

namespace quillmark {

std::unique_ptr<ReplayChart> MakeReplayChart() {
    return nullptr;
}

}  // namespace quillmark
