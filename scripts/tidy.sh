#!/usr/bin/env bash
# Runs clang-tidy (package clang-tidy-16) over the given files or folders, by default all of src/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset fuzz --log-level=WARNING  # the preset whose compiler is clang
cmake --build build/fuzz --target precompiled  # every file is read through its precompiled header
find "${@:-src}" -name '*.cpp' -print0 |
    xargs --null --max-args=1 --max-procs="${JOBS:-$(nproc)}" clang-tidy-16 -p build/fuzz --quiet
