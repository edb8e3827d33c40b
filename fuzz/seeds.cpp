/*
 * Makes the starting inputs for the fuzz targets by running the program's own writers. MakeSeeds
 * clears a scratch folder, lets one engine follow the prices of a CSV series, saves its signals,
 * history and settings there and reads the files back as bytes, while the documents are encoded in
 * memory. Both halves append to one vector, whose order means nothing. A seed's target text has to
 * match a name in kTargets, since that is how the prefix test finds the function to run.
 */
#include "seeds.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "document/drawing_file.h"
#include "document/summary_info.h"
#include "fuzz_engine.h"
#include "storage/history_files.h"
#include "storage/signal_files.h"

namespace quillmark::fuzz {

namespace {

namespace fs = std::filesystem;

// Enough prices for a few hundred points and learned patterns, while the
// files stay below the fuzzers' input size.
constexpr std::size_t kPrices = 1500;

// Takes the text after the last comma of a line as its price and passes over lines without a
// comma. A series with fewer than kPrices prices is used whole; one with none throws, as the
// engine would have nothing to learn from.
std::vector<std::string> ReadPrices(const std::string& csvPath) {
    std::ifstream in(csvPath);
    std::vector<std::string> prices;
    std::string line;
    std::getline(in, line);  // header
    while (prices.size() < kPrices && std::getline(in, line)) {
        const auto comma = line.rfind(',');
        if (comma != std::string::npos) prices.push_back(line.substr(comma + 1));
    }
    if (prices.empty()) throw std::runtime_error("no prices in " + csvPath);
    return prices;
}

std::vector<std::uint8_t> TextBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Throws when the file cannot be read, so that a failed save ends the run instead of leaving an
// empty seed.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    auto bytes = ReadFileBytes(path.string());
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

// The history target's input: each companion after a 16-bit length.
// The main file is cut to 2000 points, so that the grid fits in too.
void AppendPart(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& part) {
    // The cap of 48000 bytes also keeps the size within the two length bytes. They go out low byte
    // first, as TakePart reads them: 48000 is 0xBB80, written as 0x80, 0xBB.
    const std::size_t size = std::min<std::size_t>(part.size(), 2000 * 24);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(size));
}

// The prices have to be analysed before anything is saved, because the stores and the chart state
// written below are what the engine built up from them.
void EngineSeeds(const std::vector<std::string>& prices, const fs::path& work,
                 std::vector<Seed>& out) {
    const ChartSettings settings = UsualSettings();
    FuzzEngine fuzz(settings, (work / "USDCHF.dat").string());
    fuzz.engine.SetStartDir(work.string());
    std::string lines;
    for (const std::string& price : prices) {
        fuzz.engine.AnalyseLine(price);
        // The length is tested before appending, so the text may pass 2000 by part of a line: with
        // 7 bytes a line it stops at 286 lines, 2002 bytes.
        if (lines.size() < 2000) lines += price + "\n";
    }
    out.push_back({"price_line", "prices.txt", TextBytes(lines)});
    const char* const samples[] = {"1.1930",   "108.55", "1234.5", "0.98765",
                                   "12345.67", "-1.5e3", ""};
    for (std::size_t i = 0; i < std::size(samples); ++i)
        out.push_back({"price_line", "line-" + std::to_string(i), TextBytes(samples[i])});

    SignalFiles files{(work / "signals").string(), false};
    SaveSignals(files, fuzz.stores, settings);
    for (const auto& entry : fs::directory_iterator(files.m_signalFolder))
        out.push_back({"signal_file", entry.path().filename().string(), FileBytes(entry.path())});

    const std::string historyPath = (work / "history.his").string();
    if (!SaveHistory(fuzz.engine.State(), historyPath))
        throw std::runtime_error("cannot save the history");
    std::vector<std::uint8_t> history;
    AppendPart(history, FileBytes(historyPath));
    AppendPart(history, FileBytes(work / kColumnCompanion));
    // The grid goes last without a length, because the history target takes whatever follows the
    // first two parts as the grid.
    const auto grid = FileBytes(work / kGridCompanion);
    history.insert(history.end(), grid.begin(), grid.end());
    out.push_back({"history", "history", history});

    ChartSettings stored = settings;
    SetFieldText(stored.symbol, "USDCHF");
    SetFieldText(stored.dataPath, (work / "USDCHF.dat").string());
    const std::string settingsPath = (work / SettingsFileName("USDCHF")).string();
    if (!SaveSettingsFile(settingsPath, stored)) throw std::runtime_error("cannot save settings");
    out.push_back({"settings", "settings.zel", FileBytes(settingsPath)});
}

void DocumentSeeds(std::vector<Seed>& out) {
    SummaryInfo summary;
    summary.SetText(pid::kTitle, "Quotes");
    summary.SetText(pid::kAuthor, "Quillmark");
    summary.SetText(pid::kComments, "USD/CHF, 30 minutes");
    summary.Stamp(pid::kCreated, 132000000000000000);
    summary.SetCount(pid::kPageCount, 1);
    const std::vector<std::uint8_t> summaryBytes = summary.Write();
    out.push_back({"property_set", "summary", summaryBytes});
    out.push_back({"property_set", "empty-set", quillmark::PropertySet().Write()});

    DrawingFile drawing;
    drawing.contents.m_paperColour = 0x00FF8040;
    out.push_back({"contents", "contents", EncodeDrawingContents(drawing.contents)});
    // Encoded before the summary and the embedding are added, so that one seed is a drawing
    // without either.
    out.push_back({"drawing_file", "plain.drw", EncodeDrawingFile(drawing)});
    drawing.summary = summaryBytes;
    NamedStorage embedding{"Embedding 1", {}};
    embedding.storage.streams.emplace("\001Ole", std::vector<std::uint8_t>(20, 2));
    embedding.storage.streams.emplace("CONTENTS", std::vector<std::uint8_t>(5000, 3));
    drawing.embeddings.push_back(embedding);
    out.push_back({"drawing_file", "summary-and-embedding.drw", EncodeDrawingFile(drawing)});
}

}  // namespace

// Whatever `work` holds beforehand is deleted. Signal files left there by a run that threw would
// otherwise become seeds too, as EngineSeeds takes every entry of the signals folder.
std::vector<Seed> MakeSeeds(const std::string& seriesCsv, const fs::path& work) {
    std::vector<Seed> seeds;
    fs::remove_all(work);
    fs::create_directories(work);
    EngineSeeds(ReadPrices(seriesCsv), work, seeds);
    DocumentSeeds(seeds);
    fs::remove_all(work);
    return seeds;
}

}  // namespace quillmark::fuzz
