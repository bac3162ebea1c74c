#!/usr/bin/env bash
# Installs whichever of packages.txt, and of the packages given as arguments, are missing.
set -euo pipefail

mapfile -t packages < <(grep -v '^#' "$(dirname "$0")/packages.txt")
packages+=("$@")
# For the test of the hosted service's JavaScript client. Asked for by name only where a command is missing: a newer
# Node.js brings its own npm, which Debian's npm package would try to replace.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
  echo "This script can only install on Debian 12. Install your system's equivalents of:" >&2
  printf '  %s\n' "${packages[@]}" >&2
  echo "and then run: cmake --preset release && cmake --build --preset release && build/release/brontel" >&2
  exit 1
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Please ask your administrator to run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
