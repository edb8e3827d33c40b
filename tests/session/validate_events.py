#!/usr/bin/python3
"""Checks JSON Lines files of events against the events schema: every line
is one JSON object that validates. Prints each fault and exits 1 on any.

usage: validate_events.py SCHEMA FILE..."""
import json
import sys

import jsonschema


def main(schema_path, paths):
    with open(schema_path, encoding="utf-8") as file:
        schema = json.load(file)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    faults = 0
    for path in paths:
        with open(path, "rb") as file:
            data = file.read()
        if data and not data.endswith(b"\n"):
            print(f"{path}: the last line has no line end")
            faults += 1
        for number, raw in enumerate(data.splitlines(), 1):
            try:
                event = json.loads(raw.decode("utf-8"))
            except (UnicodeDecodeError, json.JSONDecodeError) as error:
                print(f"{path}:{number}: no JSON: {error}")
                faults += 1
                continue
            for error in validator.iter_errors(event):
                print(f"{path}:{number}: {error.message}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
