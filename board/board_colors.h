// The signal board's colours.
#pragma once

#include <QColor>

namespace quillmark::board_colors {

inline const QColor kBackground{23, 36, 40};
inline const QColor kGrid{30, 30, 30};
inline const QColor kBuy{66, 176, 212};  // also every price text
inline const QColor kSell{212, 79, 66};
inline const QColor kNeutral{200, 240, 250};  // header and undecided frames
inline const QColor kTimeText{255, 255, 255};
// The header's track line where the hit rate's interval leaves the base:
// the sweep's heat map colours.
inline const QColor kAboveBase{26, 152, 80};
inline const QColor kBelowBase{215, 48, 39};

}  // namespace quillmark::board_colors
