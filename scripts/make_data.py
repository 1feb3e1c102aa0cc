#!/usr/bin/env python3
"""Makes the delivered data files from the sources in data/sources.

Each data file has its own module here; they all read the Meeus tables
through meeus_sources, the one source of truth for the series."""

import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

# The modules that write data files; each has write(data_dir).
WRITERS = [
    "terminat_file",
    "eclipse_parameter_files",
    "localita_file",
    "place_archives",
    "nation_file",
]


def main():
    data_dir = Path(__file__).resolve().parent.parent / "data"
    for name in WRITERS:
        importlib.import_module(name).write(data_dir)


if __name__ == "__main__":
    main()
