// quillmark-replay --chart as the Qt build runs it: no application object
// and no display beforehand; the chart pictures make do without either.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tools/replay/replay_chart.h"
#include "tools/replay/replay_command.h"

namespace quillmark {
namespace {

struct Outcome {
    int status = 0;
    std::string err;
};

class ReplayChartTest : public ::testing::Test {
protected:
    // The price file goes last, after the options, so tests pass options alone. The standard
    // output is dropped; the tests look at the status, the error text and the files written.
    Outcome Replay(std::vector<std::string> args) {
        args.push_back(m_prices);
        std::ostringstream out;
        std::ostringstream err;
        const int status = ReplayCommand(args, out, err, m_chart.get());
        return {status, err.str()};
    }

    // The first 600 quotes of the bundled series.
    void SetUp() override {
        // The header is among the 600 lines, so 599 quotes follow it. It has to be kept, since the
        // tests pick the column by its name.
        std::ifstream series(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv");
        std::string head;
        std::string line;
        for (int i = 0; i < 600 && std::getline(series, line); ++i) head += line + "\n";
        m_prices = m_dir.Write("USDCHF.csv", head);
    }

    testing::TempDir m_dir;
    std::string m_prices;
    std::unique_ptr<ReplayChart> m_chart = MakeReplayChart();
};

struct Point {
    int x, y, kind;
};

// A line reads x, y, price, kind, as in "-479,5,1.383400,0". The price is read just to get past it
// to the kind, and the commas go into a spare character.
std::vector<Point> ReadPoints(const std::string& path) {
    std::vector<Point> points;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        Point p{};
        double price = 0;
        char comma = 0;
        std::istringstream(line) >> p.x >> comma >> p.y >> comma >> price >> comma >> p.kind;
        points.push_back(p);
    }
    return points;
}

TEST_F(ReplayChartTest, PngShowsTheGridAndEveryPointOnThePage) {
    // A null chart stops the test here, for ReplayCommand would then refuse --chart.
    ASSERT_TRUE(m_chart);
    const std::string png = m_dir / "chart.png";
    const Outcome run = Replay(
        {"--column", "price", "--sensitivity", "5", "--points", m_dir / "points", "--chart", png});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(1000, 700));
    // Chart units have their origin in the middle of the 1000 by 700 page and y going up, while
    // image rows go down: at(-480, 102) is the pixel 20, 248.
    const auto at = [&](int x, int y) { return image.pixelColor(x + 500, 350 - y); };

    const QColor grid(61, 62, 67);
    EXPECT_EQ(at(-480, 102), grid);
    EXPECT_EQ(at(455, 102), grid);
    EXPECT_EQ(at(2, -330), grid);

    const std::vector<Point> points = ReadPoints(m_dir / "points");
    // Enough points must exist, or the loop below could pass without checking anything; the count
    // after it does the same for those on the page.
    ASSERT_GT(points.size(), 50u);
    int seen = 0;
    for (const Point& p : points) {
        if (p.x < -480 || p.x > 480 || p.y < -330 || p.y > 330) continue;
        // Some unit of the point's cell, inside its grid lines, is neither
        // paper nor grid.
        bool inked = false;
        // The 16 pixels looked at lie right of the point's x and below its y. For a point at -479,
        // 5 they are columns 21 to 24 and rows 346 to 349 of the image.
        for (int dy = 1; dy <= 4 && !inked; ++dy)
            for (int dx = 0; dx <= 3 && !inked; ++dx) {
                const QColor c = at(p.x + dx, p.y - dy);
                inked = c != QColor(Qt::black) && c != grid;
            }
        EXPECT_TRUE(inked) << p.x << "," << p.y;
        ++seen;
    }
    EXPECT_GT(seen, 50);
}

TEST_F(ReplayChartTest, SvgForSvgAndAClearErrorOtherwise) {
    ASSERT_TRUE(m_chart);
    const std::string svg = m_dir / "chart.svg";
    ASSERT_EQ(Replay({"--column", "price", "--chart", svg}).status, 0);
    std::ifstream file(svg);
    std::string head;
    std::getline(file, head);
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // a prefix.
    EXPECT_EQ(head.rfind("<?xml", 0), 0u) << head;

    // An unknown extension is a mistake in the command line and gives status 2; a picture that
    // cannot be written, below, gives status 1.
    const Outcome unknown = Replay({"--column", "price", "--chart", m_dir / "x.bmpz"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("cannot tell the picture type of"), std::string::npos)
        << unknown.err;
    EXPECT_NE(unknown.err.find("x.bmpz"), std::string::npos);

    const Outcome unwritable =
        Replay({"--column", "price", "--chart", m_dir / "no/such/folder/c.png"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

}  // namespace
}  // namespace quillmark
