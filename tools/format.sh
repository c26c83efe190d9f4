#!/usr/bin/env bash
# Formats the tracked C++ sources by the tree's .clang-format. With --check it changes nothing and fails,
# naming each line, when a file is not formatted. CLANG_FORMAT names another clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
    echo "format: $clang_format not found (Debian package clang-format)" >&2
    exit 1
fi
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run -Werror)
git ls-files -z -- '*.h' '*.cpp' | xargs -0 "$clang_format" "${mode[@]}"
