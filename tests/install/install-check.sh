#!/usr/bin/env bash
# The installed program: laid out under a fresh prefix and started from another folder, it
# plays to the beach and shows its art; its menu entry validates and names an installed icon;
# no path of the checkout is compiled in. Usage: install-check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD="$1"
SOURCE="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"

cmake --install "$BUILD" --prefix "$prefix" >"$tmp/install.log"
for f in bin/seaside share/seaside/library/app.json share/applications/seaside.desktop; do
  [[ -e "$prefix/$f" ]] || { echo "install-check: $f was not installed" >&2; exit 1; }
done
[[ -z "$(ls "$prefix"/share/seaside/sounds/*.json 2>/dev/null)" ]] && { echo "install-check: no sounds installed" >&2; exit 1; }
if [[ -x "$BUILD/seaside-webview" && ! -x "$prefix/libexec/seaside/seaside-webview" ]]; then
  echo "install-check: the browser helper was not installed" >&2; exit 1
fi

if strings "$prefix/bin/seaside" | grep -qF "$SOURCE/assets"; then
  echo "install-check: the program names the checkout's assets folder" >&2; exit 1
fi

# The menu entry and its icon.
entry="$prefix/share/applications/seaside.desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
icon="$(sed -n 's/^Icon=//p' "$entry")"
compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.*" >/dev/null ||
  { echo "install-check: the entry's icon $icon is not installed" >&2; exit 1; }
grep -q '^Exec=seaside ' "$entry" || { echo "install-check: the entry does not start bin/seaside" >&2; exit 1; }

# Played from elsewhere, with nothing of the checkout in reach.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
cat >play.txt <<'SCRIPT'
start
wait 13000
expect @btnPlay exists == true
tap @btnPlay
wait 2500
expect @#GameApp exists == true
shot beach.png
SCRIPT
"$prefix/bin/seaside" --headless --verbose --script play.txt --out "$tmp/out" >"$tmp/run.log" 2>&1 ||
  { echo "install-check: the installed program failed:" >&2; tail -n 20 "$tmp/run.log" >&2; exit 1; }
missing='no art folder|sound folder|no sound recipes'
if grep -qE "$missing" "$tmp/run.log"; then
  echo "install-check: the installed program misses its files:" >&2; grep -E "$missing" "$tmp/run.log" >&2; exit 1
fi
colours="$(identify -format '%k' "$tmp/out/beach.png")"
if (( colours < 200 )); then
  echo "install-check: the beach shows $colours colours: its art is missing" >&2; exit 1
fi
echo "install-check: ok (beach with $colours colours)"
