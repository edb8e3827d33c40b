// The program's start with 8 x 100k records in its signal files, as whole
// processes: from fork and exec of the start-up probe (the program's own
// start with a watch on its board) to the first board paint that shows the
// loaded signal files. Counters: the time to main (loading the program and
// its libraries), to the board's first paint (the window shown, before the
// first cycle), and LoadSignals of the same files alone in a fresh process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_folder.h"

namespace quillmark {
namespace {

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the probe in `folder` and returns what it printed, by name.
std::map<std::string, long long> RunProbe(const bench::ProgramFolder& folder,
                                          const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (chdir(folder.Path().c_str()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const std::string user = folder.Path() + "/user";
        setenv("XDG_CONFIG_HOME", (user + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (user + "/data").c_str(), 1);
        const std::string runtime = user + "/runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // The program's own messages are not the benchmark's.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(QUILLMARK_STARTUP_PROBE)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QUILLMARK_STARTUP_PROBE, argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::map<std::string, long long> values;
    std::istringstream lines(text);
    std::string name;
    long long value = 0;
    while (lines >> name >> value) values[name] = value;
    return values;
}

void BM_StartupToLoadedBoard(benchmark::State& state) {
    bench::ProgramFolder folder(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string> start{"--new-instance", "--saved-settings", "--price",
                                         folder.PricePath()};
    double toMain = 0, firstPaint = 0, load = 0;
    for (auto _ : state) {
        const long long began = Now();
        auto seen = RunProbe(folder, start);
        if (!seen.count("loaded_paint")) {
            state.SkipWithError("the probe showed no loaded board");
            break;
        }
        state.SetIterationTime(static_cast<double>(seen["loaded_paint"] - began) * 1e-9);
        toMain += static_cast<double>(seen["main"] - began) * 1e-6;
        firstPaint += static_cast<double>(seen["first_paint"] - began) * 1e-6;
        load += static_cast<double>(RunProbe(folder, {"--load-only"})["load_ns"]) * 1e-6;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["to_main_ms"] = toMain / n;
    state.counters["first_paint_ms"] = firstPaint / n;
    state.counters["load_signals_ms"] = load / n;
}
BENCHMARK(BM_StartupToLoadedBoard)
    ->ArgName("records")
    ->Arg(100'000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
