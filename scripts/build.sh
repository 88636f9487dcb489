#!/usr/bin/env bash
# Installs the Debian packages that scripts/packages.txt lists and that are missing, then builds the
# optimised programs, the editions' stores, the tests and the benchmarks in build/. A second run
# does no work.
#
#   scripts/build.sh [--no-tools]
#
# --no-tools is what playing needs: it leaves out the packages listed after "[tools]", which only
# the developers' scripts use, and builds only the programs and the editions.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

tools=1
case ${1-} in
    "") ;;
    --no-tools) tools=0 ;;
    *) sed -n 6p "$0" >&2; exit 2 ;;
esac

# The list without comments, blank lines and, when asked, the tools.
wanted=()
while read -r line; do
    if [[ $line == "[tools]" ]]; then
        ((tools)) || break
    else
        wanted+=("$line")
    fi
done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' scripts/packages.txt)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "scripts/build.sh: without Debian's dpkg and apt, install these packages (or your" >&2
    echo "system's own of the same libraries and tools) yourself:" >&2
    echo "  ${wanted[*]}" >&2
    echo "then build with: cmake --preset release && cmake --build --preset release" >&2
    exit 1
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "scripts/build.sh: installing ${missing[*]} needs root or sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Configuring each time finds added and removed sources; it changes nothing else.
configure release
if ((tools)); then
    cmake --build --preset release
else
    cmake --build --preset programs
fi
