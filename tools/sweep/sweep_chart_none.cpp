// quillmark-sweep built without the Qt layers: no heat maps.
#include "sweep_chart.h"

namespace quillmark {

std::unique_ptr<SweepChart> MakeSweepChart() {
    return nullptr;
}

}  // namespace quillmark
