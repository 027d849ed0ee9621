#!/usr/bin/env bash
# Installe ce qui manque, construit Kavrel en version publiée et le démarre.
# Les arguments sont passés au programme (./run.sh --version).
set -euo pipefail
cd "$(dirname "$0")"
./tools/installer-dependances.sh
# La configuration n'est refaite que si les préréglages ont changé ; ninja la
# relance de lui-même quand un CMakeLists.txt change.
if [ ! -f build/release/build.ninja ] || [ CMakePresets.json -nt build/release/build.ninja ]; then
    cmake --preset release
fi
cmake --build --preset release
if [ -x build/release/app/wx/kavrel ]; then
    exec build/release/app/wx/kavrel "$@"
fi
# Sans fenêtre construite : la chronologie de l'exemple.
exec build/release/cli/kavrel-analyse --chronologie examples/famille-bretonne.ged
