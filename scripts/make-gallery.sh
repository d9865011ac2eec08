#!/usr/bin/env bash
# Makes the screens gallery, docs/screens/: the headless driver plays the gallery scripts and its
# screenshots are shrunk to thumbnails; the double-score screen, which no script reaches reliably,
# comes from its rendering test's expected picture, checked against this build first. When the
# play-through scripts are there, their shots go to docs/screens/playthrough/ as well.
#
#   scripts/make-gallery.sh [BUILD_DIR]     (default: build; `make gallery` builds first)
#
# Each script's seed is read from its first comment line ("# Seed 7, ..."). Nothing is sent
# anywhere: analytics go to a closed port on this machine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
driver="$build/bin/zandle-driver"
thumbnail="$build/bin/zandle-thumbnail"
render_test="$build/tests/ui_gamepanel_render_tests"
scripts="$root/tools/driver/scripts"
out="$root/docs/screens"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

for tool in "$driver" "$thumbnail" "$render_test"; do
  [[ -x "$tool" ]] || {
    echo "make-gallery: $tool is missing; build first (make gallery does)" >&2
    exit 1
  }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seed_of() {
  local seed
  seed="$(head -n 1 "$1" | grep -oiE 'seed:? *[0-9]+' | grep -oE '[0-9]+' | head -n 1 || true)"
  [[ -n "$seed" ]] || {
    echo "make-gallery: $1 names no seed in its first line" >&2
    exit 1
  }
  echo "$seed"
}

# run NAME SIZE SCRIPT...: the scripts one after the other over one fresh data folder; their shots
# land in $work/NAME/shots.
run() {
  local name=$1 size=$2
  shift 2
  mkdir -p "$work/$name/data" "$work/$name/shots"
  local script
  for script in "$@"; do
    echo "make-gallery: $(basename "$script") at $size"
    if ! (cd "$work/$name/shots" && "$driver" --seed "$(seed_of "$script")" --size "$size" \
      --data "$work/$name/data" --script "$script" --log "$work/$name/$(basename "$script").log" \
      --analytics-url http://127.0.0.1:1/); then
      echo "make-gallery: $(basename "$script") failed; its log:" >&2
      tail -n 20 "$work/$name/$(basename "$script").log" >&2
      exit 1
    fi
    # A picture of a screen that logged a soft fault shows a broken game.
    if grep -m 1 '^Soft fault' "$work/$name/$(basename "$script").log" >&2; then
      echo "make-gallery: $(basename "$script") logged a soft fault" >&2
      exit 1
    fi
  done
}

# shrink FROM_DIR TO_DIR WIDTH SCRIPT...: every shot the scripts name, in their order, as a thumbnail;
# the names also go to $work/list, one "TO_DIR/NAME" a line, for the index.
shrink() {
  local from=$1 to=$2 width=$3
  shift 3
  mkdir -p "$to"
  local shot prefix=""
  [[ "$to" == "$out" ]] || prefix="${to#"$out"/}/"
  while read -r shot; do
    [[ -f "$from/$shot" ]] || {
      echo "make-gallery: the shot $shot was not written" >&2
      exit 1
    }
    "$thumbnail" "$from/$shot" "$to/$(basename "$shot")" "$width"
    echo "$prefix$(basename "$shot")" >>"$work/list"
  done < <(sed -n 's/^shot[[:space:]]\+//p' "$@")
}

# The double-score picture must still be what this build draws.
(cd "$build/tests" && "$render_test" --gtest_filter='DoubleScorePanelRender.*' >"$work/render.log" 2>&1) || {
  echo "make-gallery: the double-score rendering test fails; see its output:" >&2
  tail -n 20 "$work/render.log" >&2
  exit 1
}

main=("$scripts/gallery-1.txt" "$scripts/gallery-2.txt")
large=("$scripts/gallery-large.txt")
plays=()
for n in 1 2; do
  [[ -f "$scripts/playthrough-$n.txt" ]] && plays+=("$scripts/playthrough-$n.txt")
done
# The sets are independent: they run side by side, one process each (the large one takes longest).
pids=()
run main 682x1024 "${main[@]}" &
pids+=($!)
run large 1080x1920 "${large[@]}" &
pids+=($!)
if ((${#plays[@]} > 0)); then
  run playthrough 682x1024 "${plays[@]}" &
  pids+=($!)
fi
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || exit 1

rm -f "$out"/*.png "$out"/playthrough/*.png
: >"$work/list"
shrink "$work/main/shots" "$out" 341 "${main[@]}"
"$thumbnail" "$root/tests/ui/panel/expected/double_score_screen.png" "$out/double-score.png" 341
echo "double-score.png" >>"$work/list"
shrink "$work/large/shots" "$out" 360 "${large[@]}"
((${#plays[@]} == 0)) || shrink "$work/playthrough/shots" "$out/playthrough" 341 "${plays[@]}"

{
  echo "# Screens"
  echo
  echo "Made by \`scripts/make-gallery.sh\` (\`make gallery\`) from tools/driver/scripts/gallery-*.txt"
  ((${#plays[@]} == 0)) || echo "and the play-through scripts (playthrough/)"
  echo "on the headless driver; the double-score screen from its rendering test's expected picture"
  echo "(tests/ui/panel/expected/double_score_screen.png). The large-* pictures are 1080x1920 (texture set 2),"
  echo "the others 682x1024."
  echo
  while read -r picture; do echo "![${picture%.png}]($picture)"; done <"$work/list"
} >"$out/README.md"
echo "make-gallery: $(wc -l <"$work/list") pictures in $out"
