#!/usr/bin/env bash
# Loads the installed completion as bash-completion would and completes a
# few command lines. Exit 77 (skipped) where bash-completion is missing.
# Usage: check_bash_completion.sh PREFIX SCRATCH
# No errexit: bash-completion's functions end on non-zero tests.
prefix=$1
scratch=$2
[ -r /usr/share/bash-completion/bash_completion ] || {
    echo "bash-completion is not installed"
    exit 77
}
source /usr/share/bash-completion/bash_completion
source "$prefix/share/bash-completion/completions/velmora"

rm -rf "$scratch" && mkdir -p "$scratch/folder" && touch "$scratch/file.txt"
cd "$scratch"

completes() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _velmora velmora "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$expected" ]; then
        echo "'$*' completes to '$got', not '$expected'"
        exit 1
    fi
}

completes "--dry-run" velmora --dr
completes "--json" velmora -n --js
completes "file.txt folder" velmora -n ""
completes "file.txt folder" velmora -rn ""
completes "" velmora -n -- --js
# The window opens folders only.
completes "folder" velmora ""
echo "completions as expected"
