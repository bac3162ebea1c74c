#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures if need be and builds into build/PRESET; without targets, the preset's own.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
