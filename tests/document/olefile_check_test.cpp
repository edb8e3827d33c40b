// Our compound files as another reader sees them: Debian's olefile (through
// the system's own /usr/bin/python3) lists every stream of a saved drawing
// and reads back the same bytes, with its checks for incorrect structures on.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "document/drawing_file.h"
#include "sample_drawing.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

// One line per stream: its path and its bytes, both in hex.
constexpr const char* kListStreams = R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
for path in ole.listdir(streams=True, storages=False):
    name = "/".join(path).encode("utf-8").hex()
    print(name, ole.openstream(path).read().hex())
)";

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    return Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The command's standard output, or nothing when it fails.
std::optional<std::string> RunCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, got);
    if (::pclose(pipe.release()) != 0) return std::nullopt;
    return output;
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.insert(text.substr(start, end - start));
    return lines;
}

TEST(OlefileCheck, ListsAndReadsEveryStreamOfASavedDrawing) {
    if (!RunCommand(std::string(kPython) + " -c 'import olefile' 2>/dev/null"))
        GTEST_SKIP() << kPython << " has no olefile (python3-olefile)";
    const testing::TempDir dir;
    const std::string script = dir.Write("list_streams.py", kListStreams);
    const DrawingFile file = testing::SampleDrawing();
    const std::string path = dir / "sample.drw";
    WriteDrawingFile(path, file);

    const auto output = RunCommand(std::string(kPython) + " '" + script + "' '" + path + "'");
    ASSERT_TRUE(output) << "olefile could not read " << path;
    const NamedStorage& embedding = file.embeddings.at(0);
    const std::set<std::string> expected = {
        Hex("Contents") + " " + Hex(EncodeDrawingContents(file.contents)),
        Hex("\005SummaryInformation") + " " + Hex(*file.summary),
        Hex("Embedding 1/\001Ole") + " " + Hex(*embedding.storage.FindStream("\001Ole")),
        Hex("Embedding 1/CONTENTS") + " " + Hex(*embedding.storage.FindStream("CONTENTS")),
    };
    EXPECT_EQ(Lines(*output), expected);
}

}  // namespace
}  // namespace quillmark
