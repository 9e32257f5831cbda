#!/usr/bin/env bash
# Runs a test program on a display of its own: a virtual X server with an 800x600
# screen and the xcb platform, with a window manager that draws frames or with none
# (where nothing acts on a request to maximise a window).
#   run_on_x_display.sh openbox|none <program> [arguments...]
# With a manager, GLOSSA_WM_FRAMES=1 tells the tests that windows get a title bar.
# Everything it starts it ends again; it needs the packages of tools/setup.sh.
set -euo pipefail
wm=$1
shift
need() { command -v "$1" >/dev/null || { echo "$1 is missing: run tools/setup.sh" >&2; exit 1; }; }
need Xvfb
need xprop
[ "$wm" = none ] || need "$wm"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it once it accepts
# connections, so parallel runs never share a display.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
if ! read -r -t 60 number <"$work/display"; then
  echo "the X server did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb

if [ "$wm" != none ]; then
  # Its own empty settings and cache folders: the shipped configuration, nothing
  # read from or written to the home folder.
  XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" "$wm" --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  # The manager is ready once it names its check window on the root window (it
  # handles the root window's requests from then on); asked again until then.
  ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  for ((try = 0; try < 600; try++)); do
    ready && break
    sleep 0.05
  done
  if ! ready; then
    echo "the window manager $wm did not start" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
  export GLOSSA_WM_FRAMES=1
fi

set +e
"$@"
status=$?
set -e
exit "$status"
