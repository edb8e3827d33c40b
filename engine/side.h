// Buy or sell: the side of every store, match and signal.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmark {

enum class Side : std::uint8_t { Buy = 0, Sell = 1 };

// The position of a side in tables kept per side: 0 buy, 1 sell.
constexpr int SideIndex(Side side) {
    return static_cast<int>(side);
}

constexpr std::string_view SideName(Side side) {
    return side == Side::Buy ? "buy" : "sell";
}

}  // namespace quillmark
