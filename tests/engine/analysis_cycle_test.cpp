/*
 * Drives the analysis cycle one tick at a time: a test writes a price file, points
 * state.m_dataPath at it, calls ReadPriceTick and checks the engine's state and what the host
 * recorded. The first readable price line sets the instrument kind and has the host run the
 * configuration, which applies the price step and starts the timer; if the kind is still unknown
 * then, the host applies the settings on the tick that finds it. The first real price lays the
 * grid around itself, and later ticks keep that grid. The last tests call LayGrid directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/price_text.h"
#include "engine_fixture.h"

namespace quillmark {
namespace {

// An engine whose confirmed configuration applies sensitivity 1, profit 20.
struct CycleFixture : testing::EngineFixture {
    // The callbacks capture this, so a fixture must stay where it was built. The chart is laid out
    // here, before any tick, so that the first price finds a page size.
    CycleFixture() {
        host.onConfigure = [this] {
            engine.ApplyPriceStep(1, 20);
            host.StartTimer();
        };
        host.onApply = [this] { engine.ApplyPriceStep(1, 20); };
        engine.LayOutChart(1000, 700);
    }
    // Writes the whole file anew before the cycle, so a test for a missing or special file must
    // set m_dataPath and call ReadPriceTick itself.
    void Tick(const std::string& fileName, const std::string& content) {
        state.m_dataPath = dir.Write(fileName, content);
        engine.ReadPriceTick();
    }
};

struct FirstLineCase {
    const char* fileName;
    const char* content;
    InstrumentKind kind;
    const char* priceText;
    double price;
    // GoogleTest prints parameters with this; without it a failing case would show as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const FirstLineCase& c) {
        return out << c.fileName << " \"" << c.content << '"';
    }
};

class FirstCycle : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(FirstCycle, DetectsKindAndCutsThePriceText) {
    const FirstLineCase& c = GetParam();
    CycleFixture f;
    f.Tick(c.fileName, c.content);
    EXPECT_EQ(f.state.m_instrumentKind, c.kind);
    EXPECT_EQ(f.state.m_priceText, c.priceText);
    EXPECT_DOUBLE_EQ(f.state.m_price, c.price);
    EXPECT_DOUBLE_EQ(f.state.m_centrePrice, c.price);
    ASSERT_EQ(f.host.priceTexts.size(), 1u);
    EXPECT_EQ(f.host.priceTexts[0], c.priceText);
    EXPECT_EQ(f.host.configureCalls, 1);
    EXPECT_TRUE(f.state.m_gridReady);
}

// Texts are cut, not rounded: kind 0 turns 1.383456 into 1.3834, where rounding would give 1.3835,
// while kind 4 keeps one digit more. Only the first line counts, so the 0.9 below it is ignored,
// and no line end reaches the price text.
INSTANTIATE_TEST_SUITE_P(
    Lines, FirstCycle,
    ::testing::Values(FirstLineCase{"EURUSD.dat", "1.3834\n0.9\n", 0, "1.3834", 1.3834},
                      FirstLineCase{"EURUSD.dat", "1.383456\r\n", 0, "1.3834", 1.3834},
                      FirstLineCase{"USDJPY.dat", "137.75", 2, "137.75", 137.75},
                      FirstLineCase{"DAX.dat", "1147.829\n", 3, "1147.82", 1147.82},
                      FirstLineCase{"DAX.dat", "1147\n", 3, "1147", 1147.0},
                      FirstLineCase{"IBM.dat", "1.3834567\n", 4, "1.38345", 1.38345},
                      FirstLineCase{"x/IBMstocks/US.dat", "12.5\n", 4, "12.5", 12.5}));

TEST(AnalysisCycle, FirstCaptionShowsSymbolPriceAndCountZero) {
    CycleFixture f;
    f.Tick("EURUSD.dat", "1.3834\n");
    EXPECT_EQ(f.state.m_symbol, "EURUSD");
    ASSERT_FALSE(f.host.captions.empty());
    EXPECT_EQ(f.host.captions.back(), "working...    EURUSD : 1.3834    analyse progress: 0");
}

TEST(AnalysisCycle, SymbolLosesEveryDatAndIsKeptOnceSet) {
    // The folder part is dropped, and so is ".dat" wherever it stands in the name, in lower case
    // only.
    EXPECT_EQ(SymbolFromPath("/data/EUR.datUSD.dat"), "EURUSD");
    EXPECT_EQ(SymbolFromPath("GBP.DAT"), "GBP.DAT");
    EXPECT_EQ(SymbolFromPath("/a.dat/b"), "b");
    CycleFixture f;
    f.state.m_symbol = "CHOSEN";
    f.Tick("EURUSD.dat", "1.3834\n");
    EXPECT_EQ(f.state.m_symbol, "CHOSEN");
}

TEST(AnalysisCycle, UnreadableFileShowsTheErrorAndChangesNothing) {
    CycleFixture f;
    f.Tick("EURUSD.dat", "1.3834\n");
    const auto grid = f.state.m_grid;
    f.state.m_points.push_back({1, 2, 1.3834, Start, 0});
    const auto points = f.state.m_points;
    f.host.captions.clear();

    f.state.m_dataPath = f.dir / "missing.dat";
    f.engine.ReadPriceTick();

    ASSERT_EQ(f.host.captions.size(), 1u);
    EXPECT_EQ(f.host.captions[0],
              "data reading error! - Please set a correct path to .dat file with price...");
    EXPECT_EQ(f.state.m_instrumentKind, 0);
    EXPECT_EQ(f.state.m_grid, grid);
    EXPECT_EQ(f.state.m_points, points);
    EXPECT_EQ(f.state.m_price, 1.3834);
    EXPECT_EQ(f.state.m_symbol, "EURUSD");
}

TEST(AnalysisCycle, MissingFileBeforeTheFirstCycleKeepsEverythingUnset) {
    CycleFixture f;
    f.state.m_dataPath = f.dir / "missing.dat";
    f.engine.ReadPriceTick();
    EXPECT_EQ(f.state.m_instrumentKind, KIND_UNSET);
    // The configuration waits for a file that can be read, so a wrong path at the start does not
    // use up its one showing.
    EXPECT_EQ(f.host.configureCalls, 0);
    EXPECT_TRUE(f.state.m_symbol.empty());
}

TEST(AnalysisCycle, FirstCycleLaysTheGridAroundTheFirstPrice) {
    CycleFixture f;
    f.engine.LayOutChart(1000, 400);
    f.Tick("EURUSD.dat", "1.3834\n");
    const auto& grid = f.state.m_grid;
    ASSERT_EQ(grid.size(), 100u);
    EXPECT_EQ(grid[0].y, -50 + f.state.m_gridTop + 5);
    for (std::size_t k = 1; k < grid.size(); ++k) {
        EXPECT_EQ(grid[k].y - grid[k - 1].y, 5);
        EXPECT_GT(grid[k].price, grid[k - 1].price);
    }
    // Row 50 of 100 is the centre and holds the first price; prices rise by one box per row as y
    // grows.
    EXPECT_EQ(FormatPrice(grid[50].price), "1.383400");
    EXPECT_EQ(FormatPrice(grid[51].price), "1.383500");  // one box: sensitivity 1, kind 0
}

TEST(AnalysisCycle, EmptyFileGivesPriceZero) {
    CycleFixture f;
    f.Tick("EURUSD.dat", "1.3834\n");
    // An empty file can be read, so it replaces the old price with 0, unlike a missing one, which
    // leaves the price alone.
    f.Tick("EURUSD.dat", "");
    EXPECT_EQ(f.state.m_priceText, "");
    EXPECT_EQ(f.state.m_price, 0.0);
}

// A first line without a real price must not lay the grid around 0: the
// chart would never place a real price afterwards.
TEST(AnalysisCycle, GridWaitsForTheFirstRealPrice) {
    // Each text can be read as a line but gives no usable price. "nan" matters because number
    // parsers such as strtod accept it, and a NaN compares unequal to 0.
    for (const char* noPrice : {"\n", "abc.12\n", "0.0000\n", "nan.12\n"}) {
        CycleFixture f;
        f.Tick("EURUSD.dat", noPrice);
        EXPECT_FALSE(f.state.m_gridReady) << noPrice;
        EXPECT_TRUE(f.state.m_points.empty()) << noPrice;

        f.state.m_instrumentKind = 0;  // as a real line would have set it
        f.Tick("EURUSD.dat", "1.3834\n");
        EXPECT_TRUE(f.state.m_gridReady) << noPrice;
        EXPECT_EQ(FormatPrice(f.state.m_centrePrice), "1.383400") << noPrice;
        ASSERT_EQ(f.state.m_points.size(), 1u) << noPrice;
        EXPECT_EQ(FormatPrice(f.state.m_points[0].price), "1.383400") << noPrice;
    }
}

TEST(AnalysisCycle, OverlongLineWithoutEndIsCut) {
    CycleFixture f;
    f.Tick("EURUSD.dat", "1.3834" + std::string(100000, '7'));
    EXPECT_EQ(f.state.m_instrumentKind, 0);
    EXPECT_EQ(f.state.m_priceText, "1.3834");
}

// What another program may leave at the price path while it rewrites the
// file. Each tick ends at once: with the error caption where nothing can be
// read, with the price text otherwise, and the chart keeps its price grid.
TEST(AnalysisCycle, PriceFileRewrittenUnderTheCycle) {
    struct Case {
        const char* what;
        std::function<std::string(testing::TempDir&)> make;  // the price path
        // An empty text stands for a readable file without a price, which is why null and not ""
        // marks the error.
        const char* priceText;                               // nullptr: the error caption
    };
    const std::vector<Case> cases = {
        {"empty", [](testing::TempDir& d) { return d.Write("EURUSD.dat", ""); }, ""},
        {"half-written", [](testing::TempDir& d) { return d.Write("EURUSD.dat", "1.38"); }, "1.38"},
        {"replaced",
         [](testing::TempDir& d) {
             const auto path = d.Write("EURUSD.dat", "1.3834\n");
             // rename swaps the new file in at the old path, so the cycle must open the path
             // afresh on each tick to see 1.3841.
             std::filesystem::rename(d.Write("new.dat", "1.3841\n"), path);
             return path;
         },
         "1.3841"},
        {"removed",
         [](testing::TempDir& d) {
             const auto path = d.Write("EURUSD.dat", "1.3834\n");
             std::filesystem::remove(path);
             return path;
         },
         nullptr},
        {"a folder",
         [](testing::TempDir& d) {
             std::filesystem::create_directory(d / "folder.dat");
             return d / "folder.dat";
         },
         nullptr},
        {"a device", [](testing::TempDir&) { return std::string("/dev/zero"); }, nullptr},
        {"a FIFO without writer",
         [](testing::TempDir& d) {
             // Opening a FIFO for reading normally blocks until a writer comes, so the cycle must
             // not wait on it.
             const std::string path = d / "fifo.dat";
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         nullptr},
        {"a 1 GiB line",
         [](testing::TempDir& d) {
             const auto path = d.Write("EURUSD.dat", "1.3827" + std::string(8192, '5'));
             // The added bytes are zeros with no line end, so a reader looking for one would go
             // through the whole gigabyte.
             std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse
             return path;
         },
         "1.3827"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CycleFixture f;
        // A good tick first, so that there is a price text and a grid which the second tick could
        // spoil.
        f.Tick("EURUSD.dat", "1.3834\n");
        const auto grid = f.state.m_grid;
        f.host.captions.clear();
        f.state.m_dataPath = c.make(f.dir);
        f.engine.ReadPriceTick();
        ASSERT_EQ(f.host.captions.size(), 1u);
        if (c.priceText) {
            EXPECT_EQ(f.state.m_priceText, c.priceText);
            EXPECT_NE(f.host.captions[0], kDataErrorCaption);
        } else {
            EXPECT_EQ(f.host.captions[0], kDataErrorCaption);
            EXPECT_EQ(f.state.m_priceText, "1.3834");
        }
        EXPECT_EQ(f.state.m_grid, grid);
    }
}

TEST(AnalysisCycle, CancelledConfigurationEndsTheCycleBeforeAnyPrice) {
    CycleFixture f;
    f.host.confirmStartup = false;
    f.Tick("EURUSD.dat", "1.3834\n");
    EXPECT_EQ(f.state.m_instrumentKind, 0);  // stays as detected
    EXPECT_TRUE(f.state.m_priceText.empty());
    EXPECT_FALSE(f.state.m_gridReady);
    EXPECT_EQ(f.host.timerStarts, 0);
    EXPECT_TRUE(f.host.priceTexts.empty());
}

TEST(AnalysisCycle, UnknownKindConfiguresOnceAndAppliesWhenTheKindIsKnown) {
    CycleFixture f;
    // This line reveals no kind, but it still uses up the one configuration.
    f.Tick("EURUSD.dat", "12345\n");
    EXPECT_EQ(f.state.m_instrumentKind, KIND_UNSET);
    EXPECT_EQ(f.host.configureCalls, 1);
    EXPECT_EQ(f.host.captions.back(),
              "data reading error! - Please set a correct path to .dat file with price...");
    EXPECT_TRUE(f.host.priceTexts.empty());
    EXPECT_FALSE(f.state.m_gridReady);
    EXPECT_EQ(f.state.m_boxSize, 0.0003);  // the settings could not apply yet

    f.Tick("EURUSD.dat", "garbage\n");
    EXPECT_EQ(f.host.configureCalls, 1);
    EXPECT_EQ(f.host.applyCalls, 0);
    EXPECT_FALSE(f.state.m_gridReady);

    // Now the kind is known, so the held-back settings apply through onApply, once: sensitivity 1
    // in kind 0 makes the box 0.0001 in place of 0.0003. The tick after it must not apply them
    // again.
    f.Tick("EURUSD.dat", "1.3834\n");
    EXPECT_EQ(f.host.configureCalls, 1);
    EXPECT_EQ(f.host.applyCalls, 1);
    EXPECT_EQ(f.state.m_instrumentKind, 0);
    EXPECT_DOUBLE_EQ(f.state.m_boxSize, 0.0001);
    EXPECT_TRUE(f.state.m_gridReady);
    EXPECT_EQ(f.host.captions.back(), "working...    EURUSD : 1.3834    analyse progress: 0");

    f.Tick("EURUSD.dat", "1.3836\n");
    EXPECT_EQ(f.host.applyCalls, 1);
}

TEST(LayGrid, ReseatsPointsOnTheRowOfTheirPriceOnly) {
    testing::EngineFixture f;
    f.state.m_boxSize = 0.0001;
    f.state.m_centrePrice = 1.2000;
    f.state.m_gridTop = -200;
    // 1.2002 is two boxes above the centre on row 50, so its row is 52; 5.0 lies outside the grid.
    f.state.m_points = {{7, 999, 1.2002, Up, 3}, {8, 555, 5.0, Down, 0}};
    f.state.m_column = {{7, 999, 1.2002, Up, 3}};
    f.engine.LayGrid(-50, 450);

    ASSERT_EQ(f.state.m_grid.size(), 100u);
    EXPECT_EQ(f.state.m_points[0].y, f.state.m_grid[52].y);
    EXPECT_EQ(f.state.m_points[0].x, 7);
    EXPECT_EQ(f.state.m_points[0].spare, 3);
    EXPECT_EQ(f.state.m_points[1].y, 555);  // no row has its price
    EXPECT_EQ(f.state.m_column[0].y, 999);  // the column is not re-seated
}

TEST(LayGrid, EmptyRangeLaysNoRows) {
    testing::EngineFixture f;
    // A leftover row shows that an empty range clears the grid instead of keeping it.
    f.state.m_grid = {{1.0, 1, 0}};
    f.engine.LayGrid(10, 10);
    EXPECT_TRUE(f.state.m_grid.empty());
    f.engine.LayGrid(0, 3);  // one row: offset 0 is below 3
    EXPECT_EQ(f.state.m_grid.size(), 1u);
}

}  // namespace
}  // namespace quillmark
