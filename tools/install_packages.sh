#!/usr/bin/env bash
# Installs what is missing of packages.txt, up to and including one section:  install_packages.sh play|test|ci
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

find_missing() {
    missing=()
    for package in $(awk -v last="[$1]" '/^\[/ { if (done) exit; done = $0 == last } /^[a-z]/' "$list"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
}

find_missing "$1"
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq || true
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || true

find_missing "$1"
if ((${#missing[@]} > 0)); then
    echo "These packages are missing and could not be installed: ${missing[*]}" >&2
    exit 1
fi
