#!/usr/bin/env bash
# Renews docs/screenshots/bathroom_play.gif, the README's looping capture of the bathroom
# being played: tidying, the mop and the towel, as tests/scripts/bathroom_playthrough.txt plays
# them up to the mirror pop-up, filmed headless at ten pictures a second and made a GIF.
# Installs what it needs (ffmpeg) and builds the game first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh ffmpeg
cmake --preset dev >/dev/null
cmake --build --preset dev --target play -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The playthrough's first three bathroom tasks, without its screenshots.
sed -e '/^# 4\./,$d' -e '/^shot /d' tests/scripts/bathroom_playthrough.txt >"$work/script.txt"
./build/dev/sparklenook --headless --strict-assets --seed 1 --record "$work/frames" \
    --log "$work/log.jsonl" --script "$work/script.txt"

# The film starts with the first picture of the bathroom.
first=$(python3 - "$work/log.jsonl" <<'PY'
import json, math, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["ev"] == "scene" and e["screen"] == "BathRoom_Cleaning_View":
        print(math.floor(e["t"] * 10) + 1)
        break
PY
)
[ -n "$first" ] || { echo "capture: the run never reached the bathroom" >&2; exit 1; }

out=docs/screenshots/bathroom_play.gif
# Half size, one palette for the whole film, only the changed part of each picture stored.
ffmpeg -loglevel error -y -framerate 10 -start_number "$first" -i "$work/frames/%05d.png" \
    -vf "scale=512:-1:flags=lanczos,split[a][b];[a]palettegen=max_colors=128:stats_mode=diff[p];[b][p]paletteuse=dither=none:diff_mode=rectangle" \
    -loop 0 "$out"
echo "capture: $out, $(du -k "$out" | cut -f1) KB"
