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

# Whether FOLDER holds a CMake cache made in another place (the checkout was moved or renamed),
# which CMake refuses; says so. Configuring with --fresh then starts the cache anew; since every
# compile command names the old place, everything is compiled again (ccache makes that quicker).
#   made_elsewhere FOLDER
made_elsewhere() {
    local folder=$1 made
    [[ -f $folder/CMakeCache.txt ]] || return 1
    made=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$folder/CMakeCache.txt")
    [[ -n $made && $(realpath -m "$made") != "$(realpath -m "$folder")" ]] || return 1
    echo "$(basename "$0"): $folder was configured in $made; configuring it afresh"
}

# Configures a preset of CMakePresets.json, afresh when its folder was made elsewhere.
#   configure PRESET
configure() {
    local preset=$1 folder fresh=()
    folder=$(python3 -c '
import json, os, sys
presets = json.load(open("CMakePresets.json"))["configurePresets"]
folder = next(p["binaryDir"] for p in presets if p["name"] == sys.argv[1])
print(folder.replace("${sourceDir}", os.getcwd()))' "$preset")
    if made_elsewhere "$folder"; then fresh=(--fresh); fi
    cmake --preset "$preset" "${fresh[@]}" >/dev/null
}
