#!/usr/bin/env bash
# Formats every source file in place, or runs clang-format over them with the given options.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs --null --max-args=64 --max-procs="$(nproc)" clang-format "${@:--i}"
