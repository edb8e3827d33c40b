#!/usr/bin/env python3
"""Every package the configure looks for has its Debian package in
cmake/QuillmarkDependencies.cmake, and scripts/setup installs that package,
so that a fresh Debian 12 builds after scripts/setup alone."""
import pathlib
import re
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE_FILE = ROOT / "cmake" / "QuillmarkDependencies.cmake"


def cmake_files():
    for path in sorted(ROOT.rglob("*")):
        relative = path.relative_to(ROOT)
        if relative.parts[0].startswith(("build", ".")) or relative.parts[0] == "demo":
            continue
        if path.name == "CMakeLists.txt" or path.suffix == ".cmake":
            yield path


def calls(text, command):
    """The arguments of each call of COMMAND, comments left out."""
    text = re.sub(r"#[^\n]*", "", text)
    for match in re.finditer(r"(?<![\w])" + command + r"\s*\(([^)]*)\)", text):
        yield text.count("\n", 0, match.start()) + 1, match.group(1).split()


def package_table():
    text = TABLE_FILE.read_text()
    body = re.search(r"set\(QUILLMARK_DEBIAN_PACKAGES\s+(.*?)\)", text, re.S).group(1)
    words = re.sub(r"#[^\n]*", "", body).split()
    return dict(zip(words[0::2], words[1::2]))


def wanted_names():
    """(file:line, name) of each package or component the configure looks for."""
    for path in cmake_files():
        if path == TABLE_FILE:
            continue
        text = path.read_text()
        where = path.relative_to(ROOT)
        for line, args in calls(text, "quillmark_find_package"):
            if "COMPONENTS" in args:
                for component in args[args.index("COMPONENTS") + 1:]:
                    yield f"{where}:{line}", args[0] + component
            else:
                yield f"{where}:{line}", args[0]
        for line, args in calls(text, "quillmark_pkg_check_modules"):
            yield f"{where}:{line}", args[1]


class DependencyPackages(unittest.TestCase):
    def test_no_search_bypasses_the_table(self):
        for path in cmake_files():
            if path == TABLE_FILE:
                continue
            for command in ("find_package", "pkg_check_modules", "pkg_search_module"):
                for line, _ in calls(path.read_text(), command):
                    self.fail(f"{path.relative_to(ROOT)}:{line}: {command} without its "
                              f"Debian package: use quillmark_{command}")

    def test_each_search_has_a_package_that_setup_installs(self):
        table = package_table()
        setup = subprocess.run([str(ROOT / "scripts" / "setup"), "--list"], check=True,
                               capture_output=True, text=True).stdout.split()
        names = list(wanted_names())
        # The parser finds the searches at all: the live feed's WebSockets is one.
        self.assertIn("Qt6WebSockets", [name for _, name in names])
        for where, name in names:
            with self.subTest(name=name, where=where):
                self.assertIn(name, table, f"{where}: no Debian package for {name} in "
                              f"{TABLE_FILE.relative_to(ROOT)}")
                self.assertIn(table[name], setup, f"{where}: {name} needs {table[name]}, "
                              "which scripts/setup --list does not name")


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=2))
