// The tools as a user runs them: each run a whole process, started, run to
// its end and waited for, in wall time, so that loading the program, reading
// the series and writing the results count as well as the engine (whose own
// time engine_bench gives).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace quillmark {
namespace {

const std::string kSeries = QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv";

// Runs the program to its end in `folder`, its output discarded; the wall
// time from the start to the end of the wait.
std::chrono::duration<double> RunProcess(const std::vector<std::string>& args,
                                         const std::string& folder) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return end - start;
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& args) {
    testing::TempDir dir;
    for (auto _ : state) state.SetIterationTime(RunProcess(args, dir.path().string()).count());
}

void BM_ReplayHelpProcess(benchmark::State& state) {
    TimeProcess(state, {QUILLMARK_REPLAY, "--help"});
}
BENCHMARK(BM_ReplayHelpProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// Arguments: sensitivity, profit.
void BM_ReplayProcess(benchmark::State& state) {
    TimeProcess(state, {QUILLMARK_REPLAY, "--column", "price", "--sensitivity",
                        std::to_string(state.range(0)), "--profit", std::to_string(state.range(1)),
                        kSeries});
}
BENCHMARK(BM_ReplayProcess)
    ->ArgNames({"s", "p"})
    ->Args({1, 20})
    ->Args({5, 50})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The sweep of the README (engine_bench's BM_SweepBundledSeries) on two jobs.
void BM_SweepProcess(benchmark::State& state) {
    TimeProcess(state, {QUILLMARK_SWEEP, "--column", "price", "--sensitivity", "1..30", "--profit",
                        "20,50,100,150", "--learn", "46896", "--jobs", "2", kSeries});
}
BENCHMARK(BM_SweepProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillmark
