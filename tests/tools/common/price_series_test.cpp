/*
 * Checks how ReadPriceSeries turns a file into ticks, the texts of single prices. With an empty
 * column each line is one tick, kept as it stands; otherwise the first row is a header, and the
 * column is looked up there by name and then as an index counted from 1. An unknown column, a
 * missing file or a folder ends in a std::runtime_error that names the path. Each test writes what
 * it needs into its own temporary folder.
 */
#include "tools/common/price_series.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "support/temp_dir.h"

namespace quillmark {
namespace {

using Ticks = std::vector<std::string>;

struct SeriesCase {
    const char* name;
    std::string content;
    std::string column;
    Ticks ticks;
    // GoogleTest prints a failing case through this, so the name appears in place of raw file
    // bytes.
    friend std::ostream& operator<<(std::ostream& out, const SeriesCase& c) {
        return out << c.name;
    }
};

class SeriesFiles : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesFiles, GivesOneTickPerLineOrRow) {
    const SeriesCase& c = GetParam();
    testing::TempDir dir;
    PriceSeries read = ReadPriceSeries(dir.Write("prices.txt", c.content), c.column);
    EXPECT_EQ(Ticks(read.Ticks().begin(), read.Ticks().end()), c.ticks);
    // The ticks are views into the series' own text: a move keeps them.
    const PriceSeries moved = std::move(read);
    // A std::string may keep short text inside the object, where a move would leave views pointing
    // at the old place. Short cases such as the 6-byte binary one would reveal that.
    EXPECT_EQ(Ticks(moved.Ticks().begin(), moved.Ticks().end()), c.ticks);
}

// A "\r" is dropped only before "\n", so the last line of the second case keeps its own. In "name
// before index" the header is 2,1: column "1" matches the second name and gives b, where the index
// would give a. A row too short for the column gives an empty tick, so ticks and rows stay in
// step.
INSTANTIATE_TEST_SUITE_P(
    Files, SeriesFiles,
    ::testing::Values(
        SeriesCase{"lines", "1.1930\n1.1941\n", "", {"1.1930", "1.1941"}},
        SeriesCase{"crlf and no final end", "1.1930\r\n\r\n1.19\r", "", {"1.1930", "", "1.19\r"}},
        SeriesCase{"empty", "", "", {}},
        SeriesCase{"lines kept whole", " 1.2 ,x\n", "", {" 1.2 ,x"}},
        SeriesCase{"binary", std::string("1.2\0\xff\n", 6), "", {std::string("1.2\0\xff", 5)}},
        SeriesCase{
            "by name", "time,price\r\nt1,1.1930\r\nt2,1.1941\r\n", "price", {"1.1930", "1.1941"}},
        SeriesCase{"by index", "time,price\nt1,1.1930\n", "1", {"t1"}},
        SeriesCase{"name before index", "2,1\na,b\n", "1", {"b"}},
        SeriesCase{
            "missing field and blank row", "time,price\nt1\n\nt3,1.2", "price", {"", "", "1.2"}},
        SeriesCase{"quoted", "\"a,b\",price\n\"x,\"\"y\",1.5\n", "a,b", {"x,\"y"}},
        SeriesCase{"header only", "time,price\n", "price", {}}));

class BadSeries : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(BadSeries, UnknownColumnIsReportedWithTheFile) {
    testing::TempDir dir;
    const std::string path = dir.Write("prices.csv", GetParam().first);
    try {
        ReadPriceSeries(path, GetParam().second);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("unknown column"), std::string::npos);
    }
}

// With two columns, 0 and 3 lie just outside the indexes 1 and 2. The twenty nines exceed 64 bits
// and must not wrap round to a valid index. An empty file has no header, so any named column is
// unknown there, while without a column it is a series of no ticks.
INSTANTIATE_TEST_SUITE_P(Columns, BadSeries,
                         ::testing::Values(std::pair{"time,price\n", "close"},
                                           std::pair{"time,price\n", "3"},
                                           std::pair{"time,price\n", "0"},
                                           std::pair{"time,price\n", "99999999999999999999"},
                                           std::pair{"", "price"}));

TEST(PriceSeriesFile, MissingFileOrFolderIsAnError) {
    testing::TempDir dir;
    // On Linux a folder can be opened for reading and fails only at the read, so a check of the
    // opening alone would let it through.
    for (const std::string& path : {dir / "missing.dat", dir.path().string()}) {
        try {
            ReadPriceSeries(path, "");
            FAIL() << "no error for " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace quillmark
