# Helpers for the scripts of the project, which source this file from the project's folder.

# Stops the calling script when COMMAND is missing, naming the Debian package that brings it.
# The developers' tools are installed by ./test.sh, not by ./run.sh.
#   need COMMAND PACKAGE
need() {
    command -v "$1" >/dev/null && return
    echo "$(basename "$0"): $1 is missing: it comes with the Debian package $2, which ./test.sh" \
        "installs with the developers' other tools" >&2
    exit 1
}

# Configures a preset of CMakePresets.json. CMake refuses a build folder whose cache was made in
# another place (the checkout was moved or renamed); such a folder is configured afresh, which
# keeps what it built and rebuilds what names the old place.
#   configure PRESET
configure() {
    local preset=$1 folder made fresh=()
    folder=$(python3 -c '
import json, os, sys
presets = json.load(open("CMakePresets.json"))["configurePresets"]
folder = next(p["binaryDir"] for p in presets if p["name"] == sys.argv[1])
print(folder.replace("${sourceDir}", os.getcwd()))' "$preset")
    if [[ -f $folder/CMakeCache.txt ]]; then
        made=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$folder/CMakeCache.txt")
        if [[ -n $made && $(realpath -m "$made") != "$(realpath -m "$folder")" ]]; then
            echo "$(basename "$0"): $folder was configured in $made; configuring it afresh"
            fresh=(--fresh)
        fi
    fi
    cmake --preset "$preset" "${fresh[@]}" >/dev/null
}
