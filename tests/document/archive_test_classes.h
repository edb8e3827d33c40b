// Two small archive classes for the archive tests: a point with one number
// ("CPoint", schema 2) and a line that refers to a point ("CLine", schema 0).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "document/archive_reader.h"
#include "document/archive_writer.h"

namespace quillmark::testing {

struct Point {
    std::int32_t x = 0;
};
struct Line {
    const Point* from = nullptr;
};

inline void WritePoint(ArchiveWriter& archive, const Point* point) {
    archive.WriteObjectRef(point, "CPoint", 2, [point](ArchiveWriter& a) { a.WriteI32(point->x); });
}

inline void WriteLine(ArchiveWriter& archive, const Line* line) {
    archive.WriteObjectRef(line, "CLine", 0,
                           [line](ArchiveWriter& a) { WritePoint(a, line->from); });
}

struct ReadLine {
    std::shared_ptr<Point> from;
};

inline ArchiveReader PointAndLineReader(std::span<const std::uint8_t> bytes) {
    ArchiveReader reader(bytes);
    reader.RegisterClass<Point>(
        "CPoint", 2, [](ArchiveReader& r) { return std::make_shared<Point>(Point{r.ReadI32()}); });
    reader.RegisterClass<ReadLine>("CLine", 0, [](ArchiveReader& r) {
        return std::make_shared<ReadLine>(ReadLine{r.ReadObjectRefOf<Point>("CPoint")});
    });
    return reader;
}

}  // namespace quillmark::testing
