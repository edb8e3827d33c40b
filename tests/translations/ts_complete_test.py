#!/usr/bin/env python3
"""The translations name every text the windows ask to translate: lupdate run
over the sources into a copy of each translations/*.ts finds no text that the
committed file lacks, and none that the Russian file leaves untranslated.

Usage: ts_complete_test.py LUPDATE SOURCE_ROOT FOLDER..."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

TRANSLATED = {"quillmark_ru.ts"}  # the files whose every text needs a translation


def messages(path):
    """{(context, source, comment): translation element} of a .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = message.find("translation")
    return found


def translated(translation):
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return False
    forms = translation.findall("numerusform")
    texts = [form.text for form in forms] if forms else [translation.text]
    return all(text and text.strip() for text in texts)


def describe(key):
    context, source, comment = key
    return f"  {context}: {source!r}" + (f" ({comment})" if comment else "")


def main(lupdate, root, folders):
    root = pathlib.Path(root)
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for committed in sorted((root / "translations").glob("*.ts")):
            copy = pathlib.Path(scratch) / committed.name
            shutil.copyfile(committed, copy)
            run = subprocess.run(
                [lupdate, "-silent", "-no-obsolete", "-locations", "none", *folders,
                 "-ts", str(copy)],
                cwd=root, capture_output=True, text=True, timeout=300)
            if run.returncode != 0:
                problems.append(f"{committed.name}: lupdate failed:\n{run.stdout}{run.stderr}")
                continue
            before, after = messages(committed), messages(copy)
            new = [key for key in after if key not in before]
            if new:
                problems.append(f"{committed.name} lacks {len(new)} text(s):\n" +
                                "\n".join(describe(key) for key in new))
            if committed.name in TRANSLATED:
                open_texts = [key for key, text in after.items()
                              if key in before and not translated(text)]
                if open_texts:
                    problems.append(f"{committed.name} leaves {len(open_texts)} text(s) "
                                    "untranslated:\n" +
                                    "\n".join(describe(key) for key in open_texts))
            gone = [key for key in before if key not in after]
            if gone:
                print(f"{committed.name} keeps {len(gone)} text(s) no source asks for:\n" +
                      "\n".join(describe(key) for key in gone))
    if problems:
        print("\n".join(problems))
        print("Update them with: lupdate -no-obsolete -locations none " + " ".join(folders) +
              " -ts translations/*.ts, and translate the new texts.")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
