// quillmark-replay and quillmark-sweep as installed programs: Qt only in the
// module they load for --chart, and the same pictures from it as from the
// chart layer linked in.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tools/replay/replay_chart.h"
#include "tools/replay/replay_command.h"

namespace quillmark {
namespace {

struct ShellRun {
    // Stays -1 when the shell could not be started, so a check for status 0 cannot pass by
    // accident.
    int status = -1;
    std::string output;
};

// Runs a shell command line; its exit status and its output and errors.
ShellRun Shell(const std::string& command) {
    ShellRun run;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // Reads until the pipe is at its end before closing it; a command with much output would
    // otherwise be cut off while still writing. The buffer has no terminating zero, so the length
    // goes along.
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep the shell from splitting a path at spaces or expanding signs in it. The text
// itself must hold no single quote.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// A file that cannot be opened reads as an empty string, not as an error, so callers check the
// size where that matters.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class ChartModuleTest : public ::testing::Test {
protected:
    // The first 600 quotes of the bundled series.
    void SetUp() override {
        std::ifstream series(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv");
        std::string head;
        std::string line;
        // getline drops the line end, so it is put back; a shorter series simply ends the loop
        // early.
        for (int i = 0; i < 600 && std::getline(series, line); ++i) head += line + "\n";
        m_prices = m_dir.Write("USDCHF.csv", head);
    }

    // GoogleTest builds a new fixture for each test, so no test sees the pictures or copied
    // programs of another.
    testing::TempDir m_dir;
    std::string m_prices;
};

TEST_F(ChartModuleTest, ProgramsLoadNoQtOfTheirOwn) {
    for (const std::string program : {QUILLMARK_REPLAY, QUILLMARK_SWEEP}) {
        // With this variable set, the dynamic loader of glibc lists the libraries a program needs
        // and does not run it, much as ldd does.
        const ShellRun libraries = Shell("LD_TRACE_LOADED_OBJECTS=1 " + Quoted(program));
        ASSERT_EQ(libraries.status, 0) << libraries.output;
        // Shows that a list was really printed; without it, empty output would pass the check for
        // Qt below.
        EXPECT_NE(libraries.output.find("libc.so"), std::string::npos) << libraries.output;
        EXPECT_EQ(libraries.output.find("Qt"), std::string::npos) << program << ":\n"
                                                                  << libraries.output;
    }
}

TEST_F(ChartModuleTest, ReplayDrawsThroughTheModuleWhatTheChartLayerDraws) {
    for (const std::string name : {"chart.png", "chart.svg"}) {
        const std::string viaModule = m_dir / ("module-" + name);
        const ShellRun run =
            Shell(Quoted(QUILLMARK_REPLAY) + " --column price --sensitivity 5 --chart " +
                  Quoted(viaModule) + " " + Quoted(m_prices));
        ASSERT_EQ(run.status, 0) << run.output;

        // A second name keeps the picture of the installed program, so that both can be compared.
        // This one is drawn inside the test process with the same options.
        const std::string linkedIn = m_dir / ("linked-" + name);
        std::ostringstream out;
        std::ostringstream err;
        const auto chart = MakeReplayChart();
        ASSERT_EQ(ReplayCommand(
                      {"--column", "price", "--sensitivity", "5", "--chart", linkedIn, m_prices},
                      out, err, chart.get()),
                  0)
            << err.str();
        const std::string picture = Bytes(viaModule);
        // Two missing pictures would both read as empty and compare equal, so the size is checked
        // first.
        EXPECT_GT(picture.size(), 1000u) << name;
        // Compared inside EXPECT_TRUE, so that a difference does not print the bytes of both
        // pictures.
        EXPECT_TRUE(picture == Bytes(linkedIn)) << name;
    }
}

TEST_F(ChartModuleTest, SweepDrawsItsHeatMapThroughTheModule) {
    const std::string png = m_dir / "heat.png";
    // Two sensitivities and two profit levels make a grid of four runs for the heat map.
    const ShellRun run =
        Shell(Quoted(QUILLMARK_SWEEP) +
              " --column price --sensitivity 5,10 --profit 20,50 --jobs 1 --chart " + Quoted(png) +
              " " + Quoted(m_prices));
    ASSERT_EQ(run.status, 0) << run.output;
    // The picture is decoded, not compared: a missing or broken file gives a null image.
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 200);
    EXPECT_GT(image.height(), 150);
}

// A program moved away from its module says what it misses, and runs on
// without --chart.
TEST_F(ChartModuleTest, WithoutTheModuleChartIsRefusedClearly) {
    for (const std::string program : {QUILLMARK_REPLAY, QUILLMARK_SWEEP}) {
        // The copy stands alone in the temporary folder, without quillmark-charts.so beside it.
        const std::string alone = m_dir / std::filesystem::path(program).filename().string();
        std::filesystem::copy_file(program, alone,
                                   std::filesystem::copy_options::overwrite_existing);
        const ShellRun refused = Shell(Quoted(alone) + " --column price --chart " +
                                       Quoted(m_dir / "c.png") + " " + Quoted(m_prices));
        // The refusal must come as exit status 2, name both the option and the module file, and
        // leave no picture behind.
        EXPECT_EQ(refused.status, 2) << refused.output;
        EXPECT_NE(refused.output.find("--chart cannot be drawn"), std::string::npos)
            << refused.output;
        EXPECT_NE(refused.output.find("quillmark-charts.so"), std::string::npos) << refused.output;
        EXPECT_FALSE(std::filesystem::exists(m_dir / "c.png"));

        // The same copy runs without --chart, which shows that the missing module matters only
        // once a chart is asked for.
        const ShellRun plain = Shell(
            Quoted(alone) + " --column price --sensitivity 5 --profit 50 " + Quoted(m_prices));
        EXPECT_EQ(plain.status, 0) << plain.output;
    }
}

}  // namespace
}  // namespace quillmark
