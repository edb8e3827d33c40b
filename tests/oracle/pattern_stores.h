// The eight stores of the literal engine: plain vectors, merged and compared
// by going through them.
#pragma once

#include <vector>

#include "engine/records.h"

namespace quillmark::oracle {

struct CPatternStores {
    std::vector<T_P_S_10> m_sellStore10;
    std::vector<T_P_S_15> m_sellStore15;
    std::vector<T_P_S_20> m_sellStore20;
    std::vector<T_P_S_25> m_sellStore25;
    std::vector<T_P_B_10> m_buyStore10;
    std::vector<T_P_B_15> m_buyStore15;
    std::vector<T_P_B_20> m_buyStore20;
    std::vector<T_P_B_25> m_buyStore25;

    template <typename F>
    void ForEachSellStore(F&& f) {
        f(m_sellStore10), f(m_sellStore15), f(m_sellStore20), f(m_sellStore25);
    }
    template <typename F>
    void ForEachBuyStore(F&& f) {
        f(m_buyStore10), f(m_buyStore15), f(m_buyStore20), f(m_buyStore25);
    }
};

}  // namespace quillmark::oracle
