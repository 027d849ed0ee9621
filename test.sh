#!/usr/bin/env bash
# Installe ce qui manque, construit Kavrel et lance tous ses tests.
set -euo pipefail
cd "$(dirname "$0")"
./tools/installer-dependances.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug "$@"
