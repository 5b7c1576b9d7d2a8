#!/usr/bin/env bash
# Starts the installed program on the X server of DISPLAY, with and without
# the installed icon theme in reach, and reads the icon its window carries:
# the program's own (48 × 48 among its sizes), never none, which leaves the
# desktop to show a generic one. Exit 77 (skipped)
# without an X server or xprop.
# Usage: check_window_icon.sh PREFIX SCRATCH
prefix=$1
scratch=$2
[ -n "${DISPLAY:-}" ] && command -v xprop >/dev/null && command -v xwininfo >/dev/null || {
    echo "needs an X server in DISPLAY, xprop and xwininfo"
    exit 77
}
rm -rf "$scratch" && mkdir -p "$scratch/empty/share"

# The icon sizes of the window of class Velmoraapp that the program shows.
icon_sizes() {
    local data_dirs=$1 pid window=
    XDG_DATA_DIRS=$data_dirs XDG_DATA_HOME="$scratch/empty/share" QT_QPA_PLATFORM=xcb \
        "$prefix/bin/velmora" >"$scratch/output" 2>&1 &
    pid=$!
    # Other tests may show windows of the same class on this X server: the
    # one of this process, by its _NET_WM_PID.
    for _ in $(seq 200); do
        window=
        for candidate in $(xwininfo -root -tree | awk '/"Velmoraapp"\)/ && !/has no name/ {print $1}'); do
            if xprop -id "$candidate" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
                window=$candidate
                break
            fi
        done
        if [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON | grep -q 'Icon ('; then
            break
        fi
        window=
        sleep 0.05
    done
    [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' '
    kill "$pid"
    wait "$pid" 2>/dev/null
}

for data_dirs in "$prefix/share:/usr/share" "$scratch/empty/share"; do
    got=$(icon_sizes "$data_dirs")
    if [[ $got != *"Icon (48 x 48)"* ]]; then
        echo "with XDG_DATA_DIRS=$data_dirs the window's icon sizes are '$got', without 48 x 48"
        cat "$scratch/output"
        exit 1
    fi
done
echo "the window carries the program's icon"
