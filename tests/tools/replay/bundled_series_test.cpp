// The engine against its literal form over the bundled USD/CHF series: the
// same points, matches, stores and signals after every quote.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "oracle/engine_pair.h"
#include "tools/common/price_series.h"

namespace quillmark {
namespace {

using testing::ChartSetup;
using testing::EnginePair;

const PriceSeries& BundledTicks() {
    // The function-local static is filled on the first call, so the large file is read once and
    // the settings share the result.
    static const PriceSeries ticks =
        ReadPriceSeries(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv", "price");
    return ticks;
}

struct Setting {
    int sensitivity;
    int profit;
    std::size_t ticks;  // the literal form takes long on the first ones
};

// GoogleTest finds this by argument-dependent lookup and shows the setting in words when a case
// fails.
void PrintTo(const Setting& s, std::ostream* out) {
    *out << "{sensitivity " << s.sensitivity << ", profit " << s.profit << ", " << s.ticks
         << " ticks}";
}

class BundledSeries : public ::testing::TestWithParam<Setting> {};

TEST_P(BundledSeries, EngineAndLiteralFormAgree) {
    const Setting& s = GetParam();
    EnginePair p(ChartSetup{s.sensitivity, s.profit, 1000, 700, "usdchf.dat"});
    const auto& ticks = BundledTicks();
    // The min keeps the index inside the series; a setting with 8000 ticks covers just its first
    // part.
    for (std::size_t t = 0; t < std::min(s.ticks, ticks.size()); ++t) {
        // The lambda is generic because the two engines are different types; the same quote goes
        // to each before their states are compared.
        p.Both([&](auto& e) { e.AnalyseLine(ticks[t]); });
        const EngineState& a = p.fast.State();
        const oracle::EngineState& b = p.literal.State();
        // At each quote just the numbers of points and signals are compared, which is cheap and
        // stops at the quote where the two first part. The contents are compared once, after the
        // loop.
        ASSERT_EQ(a.m_points.size(), b.m_points.size()) << t;
        ASSERT_EQ(p.fastHost.signals.size(), p.literalHost.signals.size()) << t;
    }
    const EngineState& a = p.fast.State();
    const oracle::EngineState& b = p.literal.State();
    EXPECT_EQ(a.m_points, b.m_points);
    EXPECT_EQ(a.m_column, b.m_column);
    EXPECT_EQ(a.m_grid, b.m_grid);
    EXPECT_EQ(p.fastHost.signals, p.literalHost.signals);
    EXPECT_EQ(p.fastHost.exports, p.literalHost.exports);
    EXPECT_TRUE(testing::SameStores(p.fastStores, p.literalStores));
}

// The name generator gives names such as s5p50. GoogleTest wants them unique within the suite and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, BundledSeries,
                         ::testing::Values(Setting{5, 50, 62496}, Setting{30, 150, 62496},
                                           Setting{1, 20, 8000}),
                         [](const auto& info) {
                             std::string name = "s";  // no + chain: GCC 12 -Wrestrict
                             name += std::to_string(info.param.sensitivity);
                             name += 'p';
                             return name += std::to_string(info.param.profit);
                         });

}  // namespace
}  // namespace quillmark
