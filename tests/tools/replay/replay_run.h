// Runs quillmark-replay in-process, and reads what it wrote.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/replay_command.h"

namespace quillmark::testing {

// The macro must be a string literal set by the build, since it is joined to the file name at
// compile time.
inline const std::string kBundledSeries = QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv";

// Binary mode keeps every byte for exact comparisons. A file that cannot be opened gives an empty
// string, just like an empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

inline Outcome Replay(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = ReplayCommand(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The summary without its timing.
inline std::string Counts(const std::string& out) {
    // Without the timing field, find returns npos and the whole text is kept.
    return out.substr(0, out.find(" seconds="));
}

}  // namespace quillmark::testing
