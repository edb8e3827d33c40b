#!/usr/bin/env python3
"""The engine's invariants that no compiler checks: it asks no clock for the
time (the host tells it), reads no file but the price line (in
analysis_cycle.cpp), and includes no Qt header (the link check keeps Qt out
of its library; this keeps a header of it out of its sources too)."""
import pathlib
import re
import sys
import unittest

ENGINE = pathlib.Path(__file__).resolve().parents[2] / "engine"

CLOCK = re.compile(r"\b(system_clock|steady_clock|high_resolution_clock|gettimeofday|"
                   r"clock_gettime|localtime|gmtime|QDateTime|QElapsedTimer)\b|\btime\s*\(")
# The start folder's name (current_path) and paths as values touch no file.
FILE = re.compile(r"\b(fopen|ifstream|ofstream|fstream|ReadFile\w*)\b|::open\s*\(|"
                  r"std::filesystem::(?!current_path\b|path\b)\w+")
QT = re.compile(r"#\s*include\s*<Q")
PRICE_LINE_READER = "analysis_cycle.cpp"


def code_lines(path):
    """(number, line) of each line, with // comments left out."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        yield number, line.split("//", 1)[0]


class EngineInvariants(unittest.TestCase):
    def sources(self):
        files = sorted(p for p in ENGINE.iterdir() if p.suffix in (".cpp", ".h"))
        self.assertIn(ENGINE / PRICE_LINE_READER, files)
        return files

    def test_no_clock_no_qt_and_one_file(self):
        for path in self.sources():
            for number, line in code_lines(path):
                where = f"engine/{path.name}:{number}: {line.strip()}"
                self.assertIsNone(CLOCK.search(line), f"{where}: the engine asks no clock")
                self.assertIsNone(QT.search(line), f"{where}: the engine has no Qt")
                if path.name != PRICE_LINE_READER:
                    self.assertIsNone(FILE.search(line),
                                      f"{where}: the engine reads only the price line, "
                                      f"in {PRICE_LINE_READER}")

    def test_the_patterns_see_what_they_look_for(self):
        self.assertTrue(CLOCK.search("auto now = std::chrono::steady_clock::now();"))
        self.assertTrue(CLOCK.search("const time_t t = time (nullptr);"))
        self.assertFalse(CLOCK.search("m_startTime = host.Now();"))
        self.assertTrue(FILE.search("std::ifstream in(path);"))
        self.assertTrue(FILE.search("const int fd = ::open(path, O_RDONLY);"))
        self.assertTrue(FILE.search("std::filesystem::exists(path)"))
        self.assertFalse(FILE.search("std::filesystem::current_path(ec)"))
        self.assertTrue(QT.search("#include <QString>"))


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=2))
