/*
 * Checks the one-line export of two strengths and a time, written as tse.dat in the folder of the
 * price file. Write decides whether there is anything to export, ExportFilePath finds the place
 * and ExportLine forms the text. Most tests pass a fixed time so that the line can be compared
 * whole.
 */
#include "storage/signal_export.h"

#include <gtest/gtest.h>

#include <regex>

#include "storage_fixture.h"

namespace quillmark {
namespace {

std::tm At(int hour, int minute, int second) {
    std::tm time{};
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

class SignalExportFile : public ::testing::Test {
protected:
    std::string ExportFile() const { return dir / "feed/tse.dat"; }

    // The folder must be declared before dataPath, whose initializer writes into it.
    testing::TempDir dir;
    std::string dataPath = dir.Write("feed/EURUSD.dat", "1.2345");
    SignalExport exporter;
};

TEST_F(SignalExportFile, WritesOneLineBesideThePriceFile) {
    const std::tm time = At(9, 5, 7);
    exporter.Write(dataPath, 5, 0, &time);
    // The parts of the time are not padded with zeros.
    EXPECT_EQ(testing::FileText(ExportFile()), "5|0|9:5:7");
    EXPECT_EQ(exporter.Path(), ExportFile());
}

TEST_F(SignalExportFile, SecondExportReplacesTheFirst) {
    const std::tm first = At(23, 59, 58), second = At(0, 0, 0);
    exporter.Write(dataPath, 120, 36, &first);
    exporter.Write(dataPath, 0, 4, &second);
    // The second line is shorter than the first, so any rest of the old text would show.
    EXPECT_EQ(testing::FileText(ExportFile()), "0|4|0:0:0");
}

TEST_F(SignalExportFile, NothingWithoutAStrengthOrAPriceFile) {
    const std::tm time = At(1, 2, 3);
    exporter.Write(dataPath, 0, 0, &time);
    // A negative strength counts as none, just as zero does.
    exporter.Write(dataPath, -4, 0, &time);
    dataPath.clear();
    exporter.Write(dataPath, 5, 5, &time);
    EXPECT_EQ(testing::FilesBelow(dir.path()), std::set<std::string>{"feed/EURUSD.dat"});
}

// A "." in a folder name must not move the file to another folder.
TEST_F(SignalExportFile, DotsInFolderNamesKeepTheFileBesideThePriceFile) {
    EXPECT_EQ(ExportFilePath("/home/u/.quotes/a.b/EURUSD.dat"), "/home/u/.quotes/a.b/tse.dat");
    EXPECT_EQ(ExportFilePath("/EURUSD.dat"), "/tse.dat");
    // The whole last part of the path is replaced, with or without an extension.
    EXPECT_EQ(ExportFilePath("/data/EURUSD"), "/data/tse.dat");
    EXPECT_EQ(ExportFilePath(""), "");

    dataPath = dir.Write(".hidden/x.y/GBPUSD.dat", "1.5");
    const std::tm time = At(9, 5, 7);
    exporter.Write(dataPath, 1, 2, &time);
    EXPECT_EQ(testing::FileText(dir / ".hidden/x.y/tse.dat"), "1|2|9:5:7");
}

TEST(ExportLine, WritesMinusOneForAnUnknownTime) {
    EXPECT_EQ(ExportLine(5, 0, nullptr), "5|0|-1:-1:-1");
    const std::tm time = At(12, 30, 45);
    // ExportLine writes any numbers it is given, even a negative one; the test for a strength
    // belongs to Write.
    EXPECT_EQ(ExportLine(-3, 2147483647, &time), "-3|2147483647|12:30:45");
}

TEST_F(SignalExportFile, TakesTheLocalTimeOfTheWrite) {
    exporter.Write(dataPath, 5, 0);
    const std::string line = testing::FileText(ExportFile());
    // The time is that of the run, so just its form can be checked.
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(5\|0\|\d{1,2}:\d{1,2}:\d{1,2})"))) << line;
}

}  // namespace
}  // namespace quillmark
