// The colours of the chart layer.
#pragma once

#include <QColor>

namespace quillmark::chart_colors {

inline const QColor kGrid(61, 62, 67);
inline const QColor kPrice(246, 255, 0);
inline const QColor kSellMatch(0, 255, 0);
inline const QColor kBuyMatch(255, 0, 0);
// Bars and sums keep the hue of their side's match labels, but darker: 200 and 190 against 255.
inline const QColor kSellBar(0, 200, 0);
inline const QColor kSellSum(0, 190, 0);
inline const QColor kBuyBar(200, 0, 0);
inline const QColor kBuySum(190, 0, 0);

}  // namespace quillmark::chart_colors
