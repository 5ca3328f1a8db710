#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what the checked-in .clang-format makes of it.
# With --fix it rewrites the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."

# New files count before they are added, so that they are formatted before their first commit.
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run --Werror "${files[@]}"
fi
