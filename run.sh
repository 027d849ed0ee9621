#!/usr/bin/env bash
# Installe ce qui manque, construit Kavrel en version publiée et le démarre.
set -euo pipefail
cd "$(dirname "$0")"
./tools/installer-dependances.sh
cmake --preset release
cmake --build --preset release
if [ -x build/release/app/wx/kavrel ]; then
    exec build/release/app/wx/kavrel "$@"
fi
# Sans fenêtre construite : la chronologie de l'exemple.
exec build/release/cli/kavrel-analyse --chronologie examples/famille-bretonne.ged
