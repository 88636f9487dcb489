#!/usr/bin/env bash
# Installs the Debian packages that scripts/packages.txt lists and that are missing, then builds the
# optimised programs and the editions' stores in build/. A second run does no work.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' scripts/packages.txt)

if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "scripts/build.sh: installing needs root or sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Configuring each time finds added and removed sources; it changes nothing else.
cmake --preset release >/dev/null
cmake --build --preset release
