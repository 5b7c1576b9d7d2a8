#!/usr/bin/env bash
# Loads the installed completion as bash-completion would and completes a
# few command lines, among them a lone "-", which must offer every option the
# installed program's --help lists. Exit 77 (skipped) where bash-completion is
# missing.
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

# The options of --help's table: each name on a line that begins with one,
# "--" alone included, and an option that takes a value ("--color=WHEN") too.
help_options=$("$prefix/bin/velmora" --help |
    grep -E '^ +-' |
    grep -oE '(^|[ ,])(--?[A-Za-z0-9][A-Za-z0-9-]*|--)([ ,=[]|$)' |
    sed -E 's/^[ ,]//; s/[ ,=[]$//' | sort -u | tr '\n' ' ')
[ -n "$help_options" ] || {
    echo "velmora --help lists no options"
    exit 1
}
COMP_WORDS=(velmora -) COMP_CWORD=1 COMP_LINE="velmora -" COMP_POINT=9 COMPREPLY=()
_velmora velmora - velmora
offered=$(printf '%s\n' "${COMPREPLY[@]}" | sed -E 's/=$//' | sort -u | tr '\n' ' ')
if [ "$offered" != "$help_options" ]; then
    echo "'velmora -' offers: $offered"
    echo "--help lists:       $help_options"
    exit 1
fi

completes "--dry-run" velmora --dr
completes "--undo" velmora --undo
completes "--under" velmora -n --unde
completes "windows" velmora -n --for wi
completes "--list" velmora --undo --li
completes "--json" velmora -n --js
completes "file.txt folder" velmora -n ""
completes "file.txt folder" velmora -rn ""
completes "" velmora -n -- --js
# The window and --undo open folders only.
completes "folder" velmora ""
completes "folder" velmora --undo ""
echo "completions as expected"
