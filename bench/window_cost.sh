#!/usr/bin/env bash
# What the real window costs the machine, as a player meets it: under Xvfb, for each window
# size, the title, play, the beach left idle, the show hall entered and left still, then back
# out, the beach panned by finger drags and flings and left still again. For each stretch it
# prints the process's CPU share (all its threads, from /proc), the same in frame-buffer copies
# a frame (a hot copy of a frame of that size, timed by the window in the same run), and the
# peak resident memory so far.
# Needs xvfb-run and xdotool (scripts/packages.txt).
# Usage: bench/window_cost.sh [SECONDS_PER_STRETCH [WxH ...]]  (default 10; 1920x1080 1366x768 2048x1536);
# SEASIDE_ARGS adds settings, e.g. SEASIDE_ARGS="--set windowPresent texture".
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${SEASIDE_BIN:-$ROOT/build/default/seaside}"
STRETCH="${1:-10}"
shift || true
SIZES=("$@")
((${#SIZES[@]})) || SIZES=(1920x1080 1366x768 2048x1536)
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "window_cost: $tool is missing" >&2; exit 1; }
done

# Where the play button, the show hall's door and the hall's back button are, in stage
# pixels: asked of the headless runner, which plays the same scenes.
targets_at() {
  cat >"$OUT/targets.txt" <<EOF
stage $1 $2
start
wait 13000
dump title.json
tap @btnPlay 1
wait 2500
dump beach.json
tap @haiYangGuanDoor 1
tap @haiYangGuanDoor 1
wait 2000
dump hall.json
EOF
  "$BIN" --headless --script "$OUT/targets.txt" --out "$OUT" >/dev/null 2>&1
  python3 "$OUT/centres.py" "$OUT"
}
cat >"$OUT/centres.py" <<'PY'
import json, sys
def find(n, name):
    if n.get("name") == name:
        return n
    for c in n.get("children", []):
        f = find(c, name)
        if f:
            return f
out = []
for file, name in (("title", "btnPlay"), ("beach", "haiYangGuanDoor"), ("hall", "btnBack")):
    b = find(json.load(open(f"{sys.argv[1]}/{file}.json")), name)["bounds"]
    out += [int(b[0] + b[2] / 2), int(b[1] + b[3] / 2)]
print(*out)
PY

cat >"$OUT/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# Runs inside the virtual display. The window sits at (90, 80) of a screen 180 by 160 larger.
set -u
"$BIN" --set stageWidth "$W" --set stageHeight "$H" --set windowFrameStats true --set saveDir "$OUT/save" \
  --set windowQuitAfterMs 600000 $SEASIDE_ARGS >"$OUT/log.txt" 2>&1 &
pid=$!
tick=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
peak() { awk '/VmHWM/ {print $2}' "/proc/$pid/status"; }
at() { xdotool mousemove $((90 + $1)) $((80 + $2)); }
stretch() {  # NAME, then the command that fills the stretch
  local name=$1 c0 t0 c1 t1
  shift
  c0=$(cpu)
  t0=$(date +%s.%N)
  "$@"
  c1=$(cpu)
  t1=$(date +%s.%N)
  echo "$name $(python3 -c "print(($c1 - $c0) / $tick / ($t1 - $t0))") $(peak)" >>"$OUT/stretches.txt"
}
still() { sleep "$STRETCH"; }
pan() {
  local end=$((SECONDS + STRETCH)) y=$((H / 3)) step=$((W / 27)) dir
  while ((SECONDS < end)); do
    for dir in -1 1; do
      # A drag held still before it is let go, then a fling: let go while moving.
      if ((dir < 0)); then at $((W * 4 / 5)) "$y"; else at $((W / 5)) "$y"; fi
      xdotool mousedown 1
      for _ in $(seq 1 12); do xdotool mousemove_relative -- $((dir * step)) 0; sleep 0.03; done
      sleep 0.3
      xdotool mouseup 1
      sleep 0.5
      if ((dir < 0)); then at $((W * 4 / 5)) "$y"; else at $((W / 5)) "$y"; fi
      xdotool mousedown 1
      for _ in $(seq 1 6); do xdotool mousemove_relative -- $((dir * step)) 0; sleep 0.03; done
      xdotool mouseup 1
      sleep 1.2
    done
  done
}
read -r px py dx dy bx by <<<"$TARGETS"
sleep 14
stretch title still
at "$px" "$py"; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
sleep 5
stretch idle-beach still
# The door is where it was found only before any pan: the hall comes first.
at "$dx" "$dy"; xdotool click 1; sleep 0.3; xdotool click 1
sleep 4
stretch still-show-hall still
at "$bx" "$by"; xdotool click 1
sleep 4
stretch pan-beach pan
sleep 3
stretch still-beach still
kill -TERM "$pid"
wait "$pid"
DRIVE
chmod +x "$OUT/drive.sh"
export SDL_AUDIODRIVER=dummy SEASIDE_ARGS="${SEASIDE_ARGS:-}"
unset SDL_VIDEODRIVER

printf '%-10s %-16s %8s %13s %8s\n' size stretch cpu% copies/frame peak-MB
for size in "${SIZES[@]}"; do
  W=${size%x*}
  H=${size#*x}
  TARGETS="$(targets_at "$W" "$H")"
  rm -f "$OUT/stretches.txt"
  export BIN OUT STRETCH W H TARGETS
  timeout $((120 + 6 * STRETCH)) xvfb-run -a -s "-screen 0 $((W + 180))x$((H + 160))x24 -nolisten tcp" "$OUT/drive.sh" || true
  copy="$(sed -n 's/.*frame-buffer copy \([0-9.]*\) ms.*/\1/p' "$OUT/log.txt" | tail -1)"
  fps="$(sed -n 's/.*period \([0-9.]*\) ms.*/\1/p' "$OUT/log.txt" | tail -1)"
  while read -r name share peak; do
    python3 -c '
import sys
size, name, share, copy, period, peak = sys.argv[1:]
share, copy, period, peak = float(share), float(copy or 0), float(period or 41.67), float(peak)
copies = share * period / copy if copy > 0 else float("nan")
print(f"{size:<10} {name:<16} {share * 100:8.1f} {copies:13.1f} {peak / 1024:8.0f}")
' "$size" "$name" "$share" "$copy" "$fps" "$peak"
  done <"$OUT/stretches.txt"
  grep "\[Window\]" "$OUT/log.txt" | awk -v s="$size" '!seen[$0]++ {print s "   " $0}' || true
done
