#!/usr/bin/env bash
# The window path measured as a player meets it: the real window under Xvfb at 1920x1080, the
# title tapped, then the beach panned by finger drags and flings for a while. Prints how far
# the presented frames strayed from the frame period (the window's own frame statistics).
# Needs xvfb-run and xdotool (scripts/packages.txt). Usage: bench/window_pacing.sh [SECONDS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${SEASIDE_BIN:-$ROOT/build/default/seaside}"
PAN_SECONDS="${1:-12}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "window_pacing: $tool is missing" >&2; exit 1; }
done

cat >"$OUT/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# Runs inside the virtual display: starts the game, waits for the title, taps play, pans.
set -u
"$BIN" --set windowQuitAfterMs "$QUIT_MS" --set windowFrameStats true --set saveDir "$OUT/save" \
  >"$OUT/log.txt" 2>&1 &
pid=$!
# The screen is 2100x1240, so the 1920x1080 window sits centred at (90, 80).
sleep 14
xdotool mousemove 1050 720; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
sleep 5
end=$((SECONDS + PAN_SECONDS))
while ((SECONDS < end)); do
  for dir in -70 70; do
    if ((dir < 0)); then xdotool mousemove 1590 380 mousedown 1; else xdotool mousemove 500 380 mousedown 1; fi
    for _ in $(seq 1 12); do xdotool mousemove_relative -- "$dir" 0; sleep 0.03; done
    xdotool mouseup 1
    sleep 1.2
  done
done
wait "$pid"
DRIVE
chmod +x "$OUT/drive.sh"
export BIN OUT PAN_SECONDS SDL_AUDIODRIVER=dummy
export QUIT_MS=$(((20 + PAN_SECONDS) * 1000))
unset SDL_VIDEODRIVER
timeout $((60 + PAN_SECONDS)) xvfb-run -a -s "-screen 0 2100x1240x24 -nolisten tcp" "$OUT/drive.sh"
grep '\[Window\] presents' "$OUT/log.txt" | tail -1
