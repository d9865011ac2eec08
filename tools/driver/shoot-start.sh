#!/bin/sh
# Shoots every frame of the start-up, from the first one on: the splash, the loading screen and the
# first frames of the game. Usage: shoot-start.sh DRIVER OUT_DIR [WxH] [FRAMES]
set -eu
driver=$1
out=$2
size=${3:-682x1024}
frames=${4:-120}
mkdir -p "$out"
script="$out/shoot.txt"
: >"$script"
i=0
while [ "$i" -lt "$frames" ]; do
  printf 'frames 1\nshot %s/frame-%03d.png\n' "$out" "$((i + 1))" >>"$script"
  i=$((i + 1))
done
# Analytics to a closed port on this machine: shooting frames sends nothing anywhere.
exec "$driver" --size "$size" --script "$script" --log "$out/log.txt" --analytics-url http://127.0.0.1:1/
