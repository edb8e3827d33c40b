// The program's engine and the literal one side by side, each with its own
// stores and host, fed the same quotes and commands.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "engine/match_strength.h"
#include "engine/signal_engine.h"
#include "oracle/signal_engine.h"
#include "support/fake_host.h"

namespace quillmark::testing {

// One set of start values for both engines, so that a difference between them cannot come from
// their setup.
struct ChartSetup {
    int sensitivity = 5;
    int profit = 50;
    int width = 1000;
    int height = 700;
    std::string dataPath = "EURUSD.dat";  // "IBM" in it makes the kind 4
};

struct EnginePair {
    explicit EnginePair(const ChartSetup& setup) {
        // The hooks hold the pair's own address, so a copied or moved pair would still configure
        // the engines of the first one. The setup is captured by value because the hook can run
        // long after the constructor's argument is gone. The literal engine asks its host for this
        // on the first line it analyses, so the hooks must be in place before any quote.
        fastHost.onConfigure = [this, setup] {
            fast.ApplyPriceStep(setup.sensitivity, setup.profit);
        };
        literalHost.onConfigure = [this, setup] {
            literal.ApplyPriceStep(setup.sensitivity, setup.profit);
        };
        fast.SetDataPath(setup.dataPath);
        literal.SetDataPath(setup.dataPath);
        fast.LayOutChart(setup.width, setup.height);
        literal.LayOutChart(setup.width, setup.height);
    }

    // Runs the same operation on both engines.
    template <typename F>
    void Both(F&& f) {
        // The callable is used twice and must accept either engine type, so a generic lambda fits.
        // State it changes itself carries over from the first call to the second.
        f(fast);
        f(literal);
    }

    // Stores and hosts are declared ahead of the engines because members are built in that order
    // and the engines take them in their initialisers.
    PatternStores fastStores;
    oracle::PatternStores literalStores;
    FakeHost fastHost;
    FakeHost literalHost;
    SignalEngine fast{fastStores, fastHost, "/"};
    oracle::SignalEngine literal{literalStores, literalHost, "/"};
};

// The engine's match shows the literal form's texts.
inline bool SameMatch(const PatternMatch& a, const oracle::LiteralMatch& b) {
    return a.patternIndex == b.patternIndex && a.matched == b.matched &&
           MatchLabel(a) == std::string(b.label.data()) &&
           RepeatText(a) == std::string(b.repeatText.data());
}

inline bool SameExtreme(const Extreme& a, const Extreme& b) {
    // The price is compared bit by bit: 0.0 and -0.0 differ, while two NaNs with the same bits are
    // equal.
    return a.index == b.index && a.x == b.x && a.y == b.y &&
           std::memcmp(&a.price, &b.price, sizeof a.price) == 0;
}

template <int N>
bool SameStore(const PatternStore<N>& fast, const std::vector<PatternRecord<N>>& literal) {
    // Order counts as well as content, because a match names its pattern by index.
    if (fast.size() != literal.size()) return false;
    for (std::size_t j = 0; j < literal.size(); ++j) {
        const PatternRecord<N>& a = fast[j];
        const PatternRecord<N>& b = literal[j];
        if (a.reserved != b.reserved || a.repeatCount != b.repeatCount || a.pattern != b.pattern)
            return false;
    }
    return true;
}

// The eight stores, record for record.
inline bool SameStores(const PatternStores& fast, const oracle::PatternStores& literal) {
    return SameStore(fast.m_buyStore10, literal.m_buyStore10) &&
           SameStore(fast.m_buyStore15, literal.m_buyStore15) &&
           SameStore(fast.m_buyStore20, literal.m_buyStore20) &&
           SameStore(fast.m_buyStore25, literal.m_buyStore25) &&
           SameStore(fast.m_sellStore10, literal.m_sellStore10) &&
           SameStore(fast.m_sellStore15, literal.m_sellStore15) &&
           SameStore(fast.m_sellStore20, literal.m_sellStore20) &&
           SameStore(fast.m_sellStore25, literal.m_sellStore25);
}

}  // namespace quillmark::testing
