/*
 * Checks that a manual step places the current price and reports it to the host, that stepping
 * right or left makes no difference to the points or captions, and that a replay at an unchanged
 * price leaves points and signals alone.
 */
#include <gtest/gtest.h>

#include "chart_fixture.h"

namespace quillmark {
namespace {

using testing::ChartFixture;

TEST(ManualSteps, StepPlacesTheCurrentPriceAndShowsTheShortCaption) {
    ChartFixture f;
    f.Place(testing::kP0);
    f.state.m_price = f.Boxes(2);
    f.engine.StepRight();
    EXPECT_EQ(f.state.m_priceText, "1.3836");
    EXPECT_EQ(f.host.priceTexts.back(), "1.3836");
    EXPECT_EQ(f.host.captions.back(), "working... 1.3836    analyse progress: 1");
    EXPECT_EQ(f.Count(), 3u);
}

TEST(ManualSteps, RightAndLeftGiveTheSameResult) {
    ChartFixture right;
    ChartFixture left;
    for (ChartFixture* f : {&right, &left}) {
        f->Place(testing::kP0);
        f->state.m_price = f->Boxes(-3);
    }
    right.engine.StepRight();
    left.engine.StepLeft();
    EXPECT_EQ(right.state.m_points, left.state.m_points);
    EXPECT_EQ(right.host.captions, left.host.captions);
}

TEST(ManualSteps, ReplayAtAnUnchangedPriceChangesNothing) {
    ChartFixture f(1, 1000, 100);
    f.Place(testing::kP0);
    f.Place(f.Boxes(2));
    f.state.m_buyMatches = {PatternMatch{0, 1, Side::Buy, 10, 0}};
    f.engine.RateSignals();
    // One signal is already out before the replay, so the same count afterwards shows that the
    // replay does not give it again.
    ASSERT_EQ(f.host.signals.size(), 1u);
    const auto points = f.state.m_points;

    f.engine.ReplayRun();

    EXPECT_EQ(f.state.m_points, points);
    EXPECT_EQ(f.host.signals.size(), 1u);
    EXPECT_EQ(f.host.captions.size(), 24000u);
}

}  // namespace
}  // namespace quillmark
