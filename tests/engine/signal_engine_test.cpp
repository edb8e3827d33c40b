/*
 * Checks the state a new engine starts with and how ApplyPriceStep turns whole-number settings
 * into box values. Each test builds its own fixture; the later ones write inputs straight into
 * f.state, call the engine, and read the results from that same state.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine_fixture.h"

namespace quillmark {
namespace {

TEST(SignalEngine, FreshEngineHoldsTheInitialState) {
    testing::EngineFixture f;
    const EngineState& e = f.engine.State();
    EXPECT_TRUE(e.m_points.empty());
    EXPECT_TRUE(e.m_grid.empty());
    EXPECT_TRUE(e.m_column.empty());
    EXPECT_EQ(e.m_instrumentKind, KIND_UNSET);
    EXPECT_EQ(e.m_boxSize, 0.0003);
    EXPECT_EQ(e.m_profitDistance, 0.002);
    EXPECT_EQ(e.m_priceDisplay, "0.0000");
    EXPECT_EQ(e.m_sensitivity, 2);  // 0.0003 / 0.0001 is just below 3 in double
    EXPECT_EQ(e.m_reversal, 1);
    EXPECT_EQ(e.m_cell, 5);
    EXPECT_EQ(e.m_learnRunLimit, 5);
    EXPECT_EQ(e.PointCount(), 0);
    EXPECT_FALSE(e.m_gridReady);
    EXPECT_EQ(e.m_high.price, 0.0);
    EXPECT_EQ(e.m_sellWeight, (std::array<std::int32_t, 4>{1, 4, 8, 16}));
    EXPECT_EQ(e.m_buyMultiplier, (std::array<std::int32_t, 4>{4, 8, 16, 32}));
    EXPECT_EQ(e.m_startDir, f.dir.path().string());
}

TEST(SignalEngine, StartDirIsCutToItsField) {
    testing::EngineFixture f;
    f.engine.SetStartDir(std::string(2000, 'a'));
    EXPECT_EQ(f.state.m_startDir.size(), 1023u);
}

// The first three fields go in, the last three are expected back. The stream operator names the
// kind and sensitivity when a case fails.
struct ApplyCase {
    InstrumentKind kind;
    int sensitivity, profitLevel;
    double boxSize, profitDistance;
    int boxSensitivity;
    friend std::ostream& operator<<(std::ostream& out, const ApplyCase& c) {
        return out << "kind " << c.kind << " sensitivity " << c.sensitivity;
    }
};

class ApplyPriceStepTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyPriceStepTest, DerivesBoxValuesInDouble) {
    const ApplyCase& c = GetParam();
    testing::EngineFixture f;
    f.state.m_instrumentKind = c.kind;
    // Starting from 10 shows that ApplyPriceStep itself sets the cell back to 5.
    f.state.m_cell = 10;
    f.engine.ApplyPriceStep(c.sensitivity, c.profitLevel);
    // The prices may differ by a few units in the last place, but the whole-number sensitivity
    // below must match exactly.
    EXPECT_DOUBLE_EQ(f.state.m_boxSize, c.boxSize);
    EXPECT_DOUBLE_EQ(f.state.m_profitDistance, c.profitDistance);
    EXPECT_EQ(f.state.m_sensitivity, c.boxSensitivity);
    EXPECT_EQ(f.state.m_cell, 5);
}

// One step is 0.0001 for kind 0, 0.01 for kinds 2 and 3, and 0.001 for kind 4, for both box and
// profit. The sensitivity is worked back from the box size and loses its fraction, so 49 returns
// as 48 and 29 as 28 where the quotient falls just below the whole number.
INSTANTIATE_TEST_SUITE_P(Kinds, ApplyPriceStepTest,
                         ::testing::Values(ApplyCase{0, 49, 20, 0.0049, 0.002, 48},
                                           ApplyCase{0, 3, 20, 0.0003, 0.002, 3},
                                           ApplyCase{0, 1, 20, 0.0001, 0.002, 1},
                                           ApplyCase{2, 29, 50, 0.29, 0.5, 28},
                                           ApplyCase{3, 5, 100, 0.05, 1.0, 5},
                                           ApplyCase{4, 2, 10, 0.002, 0.01, 2}));

TEST(SignalEngine, ApplyPriceStepWithUnsetKindChangesNothing) {
    testing::EngineFixture f;
    // With the kind still unset even the cell reset is skipped, so 10 must survive the call.
    f.state.m_cell = 10;
    f.engine.ApplyPriceStep(7, 70);
    EXPECT_EQ(f.state.m_boxSize, 0.0003);
    EXPECT_EQ(f.state.m_profitDistance, 0.002);
    EXPECT_EQ(f.state.m_sensitivity, 2);
    EXPECT_EQ(f.state.m_cell, 10);
}

}  // namespace
}  // namespace quillmark
