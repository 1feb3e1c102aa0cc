#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included, every finding fatal) in build-san/ and runs
# every test there, headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-san"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_SANITIZE=ON >/dev/null
cmake --build "$build" -j"${ORVO_JOBS:-8}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
# GCC 12's leak check crashes in its own tracking of __tls_get_addr at the end
# of a test that has printed (through Qt's CUPS print module, loaded at run
# time); without that tracking it still scans every thread's stack and storage.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure --parallel "${ORVO_JOBS:-8}" --timeout 1200
