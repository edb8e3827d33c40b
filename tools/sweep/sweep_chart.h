// The heat maps of a settings sweep: the hit rate against its base rate over
// sensitivity and profit level, a map per strength threshold. Drawing needs
// Qt, which a build of the Qt-free layers alone lacks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sweep_table.h"

namespace quillmark {

class SweepChart {
public:
    virtual ~SweepChart() = default;

    // Why no picture can be written to `path` (judged by its extension),
    // asked before the sweep runs; empty when one can.
    virtual std::string TypeError(const std::string& path) = 0;
    // Writes the heat map of the rows; throws std::runtime_error when it cannot.
    virtual void Write(const std::string& path, const std::vector<SweepRow>& rows) = 0;
};

// The heat maps of this build of quillmark-sweep; null without Qt.
std::unique_ptr<SweepChart> MakeSweepChart();

}  // namespace quillmark
