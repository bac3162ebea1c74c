#!/usr/bin/env bash
# Installs what is missing, builds Brontel and opens it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh
scripts/build.sh release brontel brontel-drive brontel-server brontel-bench
exec build/release/brontel
