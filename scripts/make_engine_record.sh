#!/usr/bin/env bash
# Makes the eclipse engine's record (tests/data/engine_record) anew from the
# current build. Run it only when results change on purpose, and say in the
# commit which eclipses changed and why.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target write_engine_record
./build/tests/write_engine_record data tests/data/engine_record
