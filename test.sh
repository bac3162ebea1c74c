#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest: ./test.sh -R battle
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh
scripts/build.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"
