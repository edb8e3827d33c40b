// Writes the starting corpus of every fuzz target: the files the program
// itself writes after following the first prices of a series.
//
// Usage: quillmark-fuzz-seeds SERIES.csv OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/drawing_file.h"
#include "document/summary_info.h"
#include "fuzz_engine.h"
#include "storage/file_io.h"
#include "storage/history_files.h"
#include "storage/signal_files.h"

namespace fs = std::filesystem;
using namespace quillmark;

namespace {

// Enough prices for a few hundred points and learned patterns, while the
// files stay below the fuzzers' input size.
constexpr std::size_t kPrices = 1500;

std::vector<std::string> ReadPrices(const std::string& csvPath) {
    std::ifstream in(csvPath);
    std::vector<std::string> prices;
    std::string line;
    std::getline(in, line);  // header
    while (prices.size() < kPrices && std::getline(in, line)) {
        const auto comma = line.rfind(',');
        if (comma != std::string::npos) prices.push_back(line.substr(comma + 1));
    }
    return prices;
}

void WriteSeed(const fs::path& dir, const std::string& name, std::span<const std::uint8_t> bytes) {
    fs::create_directories(dir);
    if (!WriteFileAtomically((dir / name).string(), bytes))
        throw std::runtime_error("cannot write " + (dir / name).string());
}

void WriteSeed(const fs::path& dir, const std::string& name, std::string_view text) {
    WriteSeed(dir, name,
              std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The history target's input: each companion after a 16-bit length.
// The main file is cut to 2000 points, so that the grid fits in too.
void AppendPart(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& part) {
    const std::size_t size = std::min<std::size_t>(part.size(), 2000 * 24);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(size));
}

void EngineSeeds(const std::vector<std::string>& prices, const fs::path& work,
                 const fs::path& out) {
    const ChartSettings settings = fuzz::UsualSettings();
    fuzz::FuzzEngine fuzz(settings, (work / "USDCHF.dat").string());
    fuzz.engine.SetStartDir(work.string());
    std::string lines;
    for (const std::string& price : prices) {
        fuzz.engine.AnalyseLine(price);
        if (lines.size() < 2000) lines += price + "\n";
    }
    WriteSeed(out / "price_line", "prices.txt", lines);
    const char* const samples[] = {"1.1930",   "108.55", "1234.5", "0.98765",
                                   "12345.67", "-1.5e3", ""};
    for (std::size_t i = 0; i < std::size(samples); ++i)
        WriteSeed(out / "price_line", "line-" + std::to_string(i), samples[i]);

    SignalFiles files{(work / "signals").string(), false};
    SaveSignals(files, fuzz.stores, settings);
    for (const auto& entry : fs::directory_iterator(files.m_signalFolder))
        WriteSeed(out / "signal_file", entry.path().filename().string(),
                  *ReadFileBytes(entry.path().string()));

    const std::string historyPath = (work / "history.his").string();
    if (!SaveHistory(fuzz.engine.State(), historyPath))
        throw std::runtime_error("cannot save the history");
    std::vector<std::uint8_t> history;
    AppendPart(history, *ReadFileBytes(historyPath));
    AppendPart(history, *ReadFileBytes((work / kColumnCompanion).string()));
    const auto grid = *ReadFileBytes((work / kGridCompanion).string());
    history.insert(history.end(), grid.begin(), grid.end());
    WriteSeed(out / "history", "history", history);

    ChartSettings stored = settings;
    SetFieldText(stored.symbol, "USDCHF");
    SetFieldText(stored.dataPath, (work / "USDCHF.dat").string());
    const std::string settingsPath = (work / SettingsFileName("USDCHF")).string();
    if (!SaveSettingsFile(settingsPath, stored)) throw std::runtime_error("cannot save settings");
    WriteSeed(out / "settings", "settings.zel", *ReadFileBytes(settingsPath));
}

void DocumentSeeds(const fs::path& out) {
    SummaryInfo summary;
    summary.SetText(pid::kTitle, "Quotes");
    summary.SetText(pid::kAuthor, "Quillmark");
    summary.SetText(pid::kComments, "USD/CHF, 30 minutes");
    summary.Stamp(pid::kCreated, 132000000000000000);
    summary.SetCount(pid::kPageCount, 1);
    const std::vector<std::uint8_t> summaryBytes = summary.Write();
    WriteSeed(out / "property_set", "summary", summaryBytes);
    WriteSeed(out / "property_set", "empty-set", CPropertySet().Write());

    DrawingFile drawing;
    drawing.contents.m_paperColour = 0x00FF8040;
    WriteSeed(out / "contents", "contents", EncodeDrawingContents(drawing.contents));
    WriteSeed(out / "drawing_file", "plain.drw", EncodeDrawingFile(drawing));
    drawing.summary = summaryBytes;
    NamedStorage embedding{"Embedding 1", {}};
    embedding.storage.streams.emplace("\001Ole", std::vector<std::uint8_t>(20, 2));
    embedding.storage.streams.emplace("CONTENTS", std::vector<std::uint8_t>(5000, 3));
    drawing.embeddings.push_back(embedding);
    WriteSeed(out / "drawing_file", "summary-and-embedding.drw", EncodeDrawingFile(drawing));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillmark-fuzz-seeds SERIES.csv OUT_DIR\n");
        return 2;
    }
    try {
        const fs::path out = argv[2];
        const fs::path work = out / "work";
        fs::remove_all(work);
        fs::create_directories(work);
        EngineSeeds(ReadPrices(argv[1]), work, out);
        DocumentSeeds(out);
        fs::remove_all(work);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmark-fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
