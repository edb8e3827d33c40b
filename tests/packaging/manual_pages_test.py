#!/usr/bin/env python3
"""The manual pages the build makes: one per program, with the sections a
reader looks for, every option of the program's --help, and nothing that
man(1) warns about; and every program names the project's version.

Usage: manual_pages_test.py MAN_DIR VERSION PROGRAM..."""
import gzip
import os
import pathlib
import re
import subprocess
import sys
import unittest

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES",
            "SEE ALSO"]
ENVIRONMENT = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", MANWIDTH="80")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, env=ENVIRONMENT, timeout=60)


class ManualPages(unittest.TestCase):
    man_dir = None
    version = None
    programs = []

    def page(self, program):
        path = self.man_dir / (program.name + ".1.gz")
        self.assertTrue(path.exists(), f"{path} is missing: the build makes it with help2man, "
                        "which scripts/setup installs")
        return path

    def test_each_page_has_the_sections_and_the_options_of_its_program(self):
        for program in self.programs:
            with self.subTest(program=program.name):
                roff = gzip.decompress(self.page(program).read_bytes()).decode()
                sections = re.findall(r'^\.SH "?([A-Z ]+?)"?$', roff, re.M)
                self.assertEqual([s for s in sections if s in SECTIONS], SECTIONS)
                text = roff.replace("\\-", "-")
                helped = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", run(program, "--help").stdout))
                self.assertIn("--version", helped)
                for option in sorted(helped):
                    self.assertIn(option, text)
                see_also = roff[roff.index('.SH "SEE ALSO"'):].replace("\\-", "-")
                for other in self.programs:
                    if other != program:
                        self.assertIn(f".BR {other.name} (1)", see_also)

    def test_man_reads_each_page_without_a_warning(self):
        for program in self.programs:
            with self.subTest(program=program.name):
                shown = run("man", "--warnings", "-l", str(self.page(program)))
                self.assertEqual(shown.returncode, 0, shown.stderr)
                self.assertEqual(shown.stderr, "")
                self.assertIn(program.name.upper(), shown.stdout)

    def test_each_program_names_the_project_version(self):
        for program in self.programs:
            with self.subTest(program=program.name):
                answer = run(program, "--version")
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertEqual(answer.stdout, f"{program.name} {self.version}\n")

    def test_the_program_page_describes_the_board_and_its_files(self):
        program = next((p for p in self.programs if p.name == "quillmark"), None)
        if program is None:
            self.skipTest("a build without the program's windows")
        # Without hyphenation, and with the words' spacing of filled lines undone.
        shown = run("man", "--nh", "-l", str(self.page(program))).stdout
        shown = re.sub(r"\s+", " ", shown)
        for words in ["The signal board", "Signals counter:", "120:[ N ]", "General → Settings",
                      "Esc", "SYMBOL_st.zel", "signals/SYMBOL/", "COLHistori1.col", "tse.dat"]:
            self.assertIn(words, shown)


if __name__ == "__main__":
    ManualPages.man_dir = pathlib.Path(sys.argv[1])
    ManualPages.version = sys.argv[2]
    ManualPages.programs = [pathlib.Path(p) for p in sys.argv[3:]]
    unittest.main(argv=sys.argv[:1])
