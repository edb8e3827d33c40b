// LoadSignals of eight files of 100k records each as the program meets it at
// start-up: in a fresh process, so that every page of the stores is memory
// the process has not touched before (load_signals_once). In one process
// the memory of one run would serve the next (BM_LoadSignals shows that).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench_data.h"
#include "storage/signal_files.h"
#include "support/temp_dir.h"

extern char** environ;

namespace quillmark {
namespace {

// LoadSignals' own time in a new process, and the records of its first store.
std::pair<double, long> LoadInFreshProcess(const std::string& folder) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = QUILLMARK_LOAD_SIGNALS_ONCE;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program);
    std::FILE* reply = ::fdopen(out[0], "r");
    long long nanoseconds = -1;
    long records = 0;
    const bool read = std::fscanf(reply, "%lld %ld", &nanoseconds, &records) == 2;
    std::fclose(reply);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed");
    return {static_cast<double>(nanoseconds) * 1e-9, records};
}

void BM_LoadSignalsCold(benchmark::State& state) {
    testing::TempDir dir;
    {
        SignalFiles files;
        files.m_signalFolder = dir.path().string();
        PatternStores stores;
        bench::FillStores(stores, static_cast<std::size_t>(state.range(0)));
        SaveSignals(files, stores, ChartSettings{});
    }
    long kept = 0;
    for (auto _ : state) {
        const auto [seconds, records] = LoadInFreshProcess(dir.path().string());
        state.SetIterationTime(seconds);
        kept = records;
    }
    state.SetItemsProcessed(state.iterations() * 8 * state.range(0));
    state.counters["kept10"] = static_cast<double>(kept);
}
BENCHMARK(BM_LoadSignalsCold)
    ->ArgName("records")
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
