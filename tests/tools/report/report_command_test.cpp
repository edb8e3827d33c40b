/*
 * Writes a small journal with the real Journal class, runs the report command on it in-process and
 * checks the exit status, the printed text and the weekly CSV. Journal3 prepares the file, Report
 * captures both streams, and each test has its own temporary directory.
 */
#include "tools/report/report_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "journal/journal.h"
#include "support/journal_row.h"
#include "support/temp_dir.h"
#include "tools/replay/replay_run.h"

namespace quillmark {
namespace {

struct Run {
    int status;
    std::string out;
    std::string err;
};

// With nullptr as the last argument a --png request is refused as built without Qt, which the
// second test expects.
Run Report(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = ReportCommand(args, out, err, nullptr);
    return {status, out.str(), err.str()};
}

// Stores two signals of one stream, the second a sell in the following week, then two quotes that
// rise by 0.0020. The signals go in before the quotes that are to decide them, and Flush comes
// before the path is handed out for reading.
std::string Journal3(const testing::TempDir& dir) {
    const std::string path = dir / kJournalFileName;
    Journal journal(path);
    JournalRow row = testing::SignalRow();
    journal.Add(row);
    row.side = Side::Sell;
    row.time = "2027-01-12T09:00:00.000Z";
    journal.Add(row);
    journal.Quote(row.stream, 1.2000, "1.2000", "2027-01-12T09:00:00.000Z", 0.0020);
    journal.Quote(row.stream, 1.2020, "1.2020", "2027-01-12T09:00:01.000Z", 0.0020);
    journal.Flush();
    return path;
}

TEST(ReportCommand, PrintsTheRecordAndWritesItsCsv) {
    testing::TempDir dir;
    const std::string path = Journal3(dir);
    const auto run = Report({path, "--cost", "1.5", "--csv", dir / "weeks.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The win brings 20 - 1.5 = 18.5 steps and the loss takes 20 + 1.5 = 21.5, so the total is -3
    // and the mean -1.5. The drawdown runs from the peak of 18.5 down to -3, which is 21.5.
    EXPECT_NE(run.out.find("USDCHF s3 p20: 2 decided, 0 open; hit 0.500 [0.095, 0.905], base "
                           "0.500, edge no; after costs of 1.5 steps: -3 steps (-1.5 per "
                           "signal), largest drawdown 21.5 steps"),
              std::string::npos)
        << run.out;
    const std::string csv = testing::ReadFile(dir / "weeks.csv");
    // Rows are keyed by the Monday of the week: the sell of 2027-01-12 falls under 2027-01-11.
    EXPECT_NE(csv.find("USDCHF,3,20,2027-01-04,1,1,0,0,1.000,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("USDCHF,3,20,2027-01-11,1,0,1,0,0.000,"), std::string::npos) << csv;

    // The start day leaves out the first week's win, so one decided signal remains.
    const auto since = Report({path, "--since", "2027-01-11", "--instrument", "USDCHF"});
    EXPECT_NE(since.out.find("USDCHF s3 p20: 1 decided"), std::string::npos) << since.out;
    EXPECT_NE(Report({path, "--instrument", "EURUSD"}).out.find("no signals in the journal"),
              std::string::npos);
}

// Status 2 stands for bad arguments and 1 for a journal that cannot be read. The name j is no
// prepared journal, yet its cases expect 2, so the options have to be checked before the file is
// opened.
TEST(ReportCommand, RefusesWhatItCannotRead) {
    testing::TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{}, 2, "no journal given"},
        {{"a", "b"}, 2, "more than one journal"},
        {{"j", "--since", "2027-13-01"}, 2, "--since needs a day"},
        {{"j", "--cost", "x"}, 2, "--cost"},
        {{dir.Write("bad.sqlite", std::string(2048, 'b'))}, 1, "file is not a database"},
        {{dir / "missing.sqlite"}, 1, "cannot be used"},
        {{Journal3(dir), "--png", dir / "p.png"}, 2, "built without Qt"},
    };
    for (const Case& c : cases) {
        const auto run = Report(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // SQLite by default creates a database that does not exist; a report on a wrong path must not
    // leave one behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.sqlite"));
}

}  // namespace
}  // namespace quillmark
