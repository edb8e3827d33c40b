// A process saving large stores is killed with SIGKILL at random moments,
// round after round. Every signal file must then hold a whole version, the
// one saved last or the one being saved, never a torn mix, and a restart
// must load it. QUILLMARK_KILL_ROUNDS sets the number of kills (5 by
// default; scripts/kill-saves runs a thousand).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string_view>
#include <thread>

#include "base/file_io.h"
#include "storage/signal_files.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

constexpr std::int32_t kNoFile = -1;

// Version v of the stores: each store holds kBase plus a few hundred records
// depending on v, so that versions differ in size as well as in content;
// record i has the pattern (i, v) and repeat count v.
constexpr std::size_t kBase = 3000;
std::size_t RecordCount(std::int32_t v) {
    return kBase + static_cast<std::size_t>(v % 7) * 300;
}

template <int N>
void FillVersion(PatternStore<N>& store, std::int32_t v) {
    store.resize(RecordCount(v));
    for (std::size_t i = 0; i < store.size(); ++i) {
        store[i].repeatCount = v;
        store[i].pattern[0] = static_cast<std::int32_t>(i);
        store[i].pattern[1] = v;
    }
}

PatternStores Version(std::int32_t v) {
    PatternStores stores;
    FillVersion(stores.m_buyStore10, v);
    FillVersion(stores.m_buyStore15, v);
    FillVersion(stores.m_buyStore20, v);
    FillVersion(stores.m_buyStore25, v);
    FillVersion(stores.m_sellStore10, v);
    FillVersion(stores.m_sellStore15, v);
    FillVersion(stores.m_sellStore20, v);
    FillVersion(stores.m_sellStore25, v);
    return stores;
}

// The version a store holds, or -2 when it is no single whole version.
template <int N>
std::int32_t VersionOf(const PatternStore<N>& store) {
    if (store.empty()) return kNoFile;
    const std::int32_t v = store[0].repeatCount;
    if (store.size() != RecordCount(v)) return -2;
    for (std::size_t i = 0; i < store.size(); ++i) {
        if (store[i].repeatCount != v || store[i].pattern[1] != v ||
            store[i].pattern[0] != static_cast<std::int32_t>(i))
            return -2;
    }
    return v;
}

std::array<std::int32_t, 8> VersionsOf(const PatternStores& s) {
    return {VersionOf(s.m_buyStore10),  VersionOf(s.m_buyStore15),  VersionOf(s.m_buyStore20),
            VersionOf(s.m_buyStore25),  VersionOf(s.m_sellStore10), VersionOf(s.m_sellStore15),
            VersionOf(s.m_sellStore20), VersionOf(s.m_sellStore25)};
}

// Saves versions first, first + 1, ... and reports each completed save
// through the pipe; never returns.
[[noreturn]] void SaveForever(const SignalFiles& files, const ChartSettings& settings,
                              std::int32_t first, int reportFd) {
    for (std::int32_t v = first;; ++v) {
        SaveSignals(files, Version(v), settings);
        if (::write(reportFd, &v, sizeof v) != sizeof v) ::_exit(1);
    }
}

// The last version the child reported before it died, or `none`.
std::int32_t LastReported(int fd, std::int32_t none) {
    std::int32_t v = none, got;
    while (::read(fd, &got, sizeof got) == sizeof got) v = got;
    return v;
}

// A handful by default, to keep the suite quick; a count that is no whole
// number of at least one is a mistake, not a run without kills.
int Rounds() {
    const char* text = std::getenv("QUILLMARK_KILL_ROUNDS");
    if (!text) return 5;
    int rounds = 0;
    const std::string_view digits(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rounds);
    if (error != std::errc() || end != digits.data() + digits.size() || rounds < 1) return 0;
    return rounds;
}

TEST(KillDuringSave, EveryFileIsAWholeVersionAndLoads) {
    testing::TempDir dir;
    const SignalFiles files{dir / "signals/EURUSD", false};
    std::filesystem::create_directories(files.m_signalFolder);
    ChartSettings settings;
    settings.sensitivity = 3;
    settings.profitLevel = 20;

    std::mt19937 random(std::random_device{}());
    std::int32_t next = 0;
    int tornFiles = 0, leftovers = 0, killedMidSave = 0;
    const int rounds = Rounds();
    ASSERT_GE(rounds, 1) << "QUILLMARK_KILL_ROUNDS must be a whole number of at least 1";
    for (int round = 0; round < rounds; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveForever(files, settings, next, report[1]);
        }
        ::close(report[1]);
        // The child's first save completes; the kill then falls anywhere in
        // the next two saves, however slow the machine is today.
        const auto forked = std::chrono::steady_clock::now();
        std::int32_t first = kNoFile;
        ASSERT_EQ(::read(report[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        const auto saveTime = std::chrono::steady_clock::now() - forked;
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(
            saveTime * std::uniform_real_distribution(0.0, 2.0)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        const std::int32_t reported = LastReported(report[0], first);
        ::close(report[0]);

        // A restart loads what the files hold.
        PatternStores loaded;
        SignalFiles restart{files.m_signalFolder, false};
        LoadSignals(restart, loaded, settings);
        const auto now = VersionsOf(loaded);
        for (std::size_t f = 0; f < now.size(); ++f) {
            // Whole, and no older than the last completed save: the file of
            // this round's save in progress, or of the last one completed.
            const bool whole = now[f] != -2;
            const std::int32_t oldest = reported;
            const std::int32_t newest = reported + 1;
            if (!whole) ++tornFiles;
            EXPECT_TRUE(whole) << "round " << round << " file " << f;
            EXPECT_TRUE(now[f] == oldest || now[f] == newest)
                << "round " << round << " file " << f << ": version " << now[f] << ", expected "
                << oldest << " or " << newest;
        }
        if (std::set<std::int32_t>(now.begin(), now.end()).size() > 1) ++killedMidSave;
        next = reported + 2;

        // A killed save leaves its temporary file; they are counted, then cleared.
        for (const auto& entry : std::filesystem::directory_iterator(files.m_signalFolder)) {
            if (entry.path().extension() != ".sig") {
                ++leftovers;
                std::filesystem::remove(entry.path());
            }
        }
    }
    RecordProperty("kills", rounds);
    RecordProperty("torn_files", tornFiles);
    RecordProperty("kills_between_two_files_of_a_save", killedMidSave);
    RecordProperty("temporary_files_left", leftovers);
    std::printf(
        "%d kills: %d torn files, %d kills between the files of one save, %d temporary "
        "files left by killed saves\n",
        rounds, tornFiles, killedMidSave, leftovers);
}

}  // namespace
}  // namespace quillmark
