#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest: ./test.sh -R battle
set -euo pipefail
cd "$(dirname "$0")"

# nginx for the test of the shipped proxy configuration, which runs an nginx of its own and leaves the system's alone.
scripts/install.sh nginx
scripts/build.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"
