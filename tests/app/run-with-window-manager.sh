#!/usr/bin/env bash
# Runs a window test as on a desktop: on a display of its own (Xvfb, 1920 x
# 1080) with a window manager (openbox) that frames, places and stacks the
# windows, where the offscreen platform does none of that.
#
# Usage: run-with-window-manager.sh TEST [ARGUMENTS...]
# Exits 77 (skipped) when Xvfb or openbox is not installed (scripts/setup
# installs them).
set -euo pipefail
for program in xvfb-run openbox xprop; do
    command -v "$program" >/dev/null || { echo "no $program: skipped" >&2; exit 77; }
done
# shellcheck disable=SC2016
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
    openbox >/dev/null 2>&1 &
    manager=$!
    trap "kill $manager 2>/dev/null" EXIT
    # The window manager is ready once it names itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$@"
' run-with-window-manager "$@"
