#!/usr/bin/env bash
# How the meter follows real notes: plays a sequence of sampled guitar notes
# (every open string, in tune and 6 to 30 cents off, a different string each
# time, with silences of 0.4 to 1.6 s between them) from the dev set into
# the window through --input-file under a private Xvfb, records the display
# trace (FRETLY_DISPLAY_TRACE) and scores it with bench/needle_score.py.
#
# Usage: bench/needle.sh [-f FRETLY] [-d DATA] [-k KEEP_DIR] [-- FRETLY_OPTIONS...]
#   -f  the fretly executable (default build/fretly)
#   -d  the folder of the notes and their manifest.csv
#       (default ../shared/testdata/guitar beside the repository)
#   -k  keep the sequence, its notes and the trace in this folder
# Needs Xvfb and sox.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
fretly="$here/../build/fretly"
data="$here/../../shared/testdata/guitar"
keep=""
while getopts "f:d:k:" opt; do
  case "$opt" in
    f) fretly="$OPTARG" ;;
    d) data="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    *) sed -n '2,14p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ -x "$fretly" ] || { echo "no fretly executable at $fretly" >&2; exit 2; }
[ -f "$data/manifest.csv" ] || { echo "no manifest.csv in $data" >&2; exit 2; }

tmp="$(mktemp -d /tmp/fretly-needle-XXXXXX)"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# The sequence: notes ordered so that the string changes every time.
python3 - "$data" "$tmp" "$fretly" <<'PY'
import csv, json, os, random, statistics, subprocess, sys
data, tmp, fretly = sys.argv[1], sys.argv[2], sys.argv[3]


def estimator_readings(path):
    """What the estimator reads in each window of the note, as (seconds from
    the note's onset to the window's end, cents from the open string)."""
    out = subprocess.run([fretly, "--analyze", "--json", path], capture_output=True, text=True,
                         check=True).stdout
    window = 8192 / 44100
    return [(w["time"] + window, 100.0 * w["steps"]) for w in map(json.loads, out.splitlines())
            if w.get("steps") is not None and w.get("frequency", 0) > 1.0]


def steady_cents(readings):
    """The note's steady part: the median of the windows ending from 0.5 s to 1.5 s."""
    return statistics.median(c for end, c in readings if 0.5 <= end <= 1.5)


strings = ["E2", "A2", "D3", "G3", "B3", "E4"]
rows = [r for r in csv.DictReader(open(os.path.join(data, "manifest.csv")))
        if r["open_string"] == "1" and abs(float(r["truth_minus_nominal_cents"])) <= 30]
random.seed(19)
random.shuffle(rows)
ordered, last = [], None
while rows:
    pick = next((r for r in rows if r["note"] != last), rows[0])
    rows.remove(pick)
    ordered.append(pick)
    last = pick["note"]
rate, at, parts, lines, readings = 44100, 0.5, [], [], []
subprocess.run(["sox", "-n", "-r", str(rate), "-c", "1", "-b", "16",
                os.path.join(tmp, "lead.wav"), "trim", "0", "0.5"], check=True)
parts.append(os.path.join(tmp, "lead.wav"))
for i, r in enumerate(ordered):
    note = os.path.join(tmp, f"note{i}.wav")
    gap = [0.4, 1.6, 0.7, 1.2][i % 4]
    subprocess.run(["sox", os.path.join(data, r["file"]), "-r", str(rate), "-c", "1", "-b", "16",
                    note, "pad", "0", str(gap)], check=True)
    length = float(subprocess.run(["soxi", "-D", note], capture_output=True, text=True).stdout)
    # The note sounds for its 2 s; the gap after it is silence.
    readings.append(estimator_readings(note))
    lines.append(f"{at:.4f} {at + length - gap:.4f} {strings.index(r['note'])} "
                 f"{float(r['truth_minus_nominal_cents']):+.2f} {steady_cents(readings[-1]):+.2f} "
                 f"{r['note']}/{r['file']}")
    parts.append(note)
    at += length
subprocess.run(["sox", *parts, os.path.join(tmp, "sequence.wav")], check=True)
open(os.path.join(tmp, "sequence.txt"), "w").write("\n".join(lines) + "\n")
json.dump(readings, open(os.path.join(tmp, "readings.json"), "w"))
PY
length="$(soxi -D "$tmp/sequence.wav")"
echo "sequence: $(wc -l <"$tmp/sequence.txt") notes, $length s; $(nproc) cores"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 300); do grep -q . "$tmp/display" 2>/dev/null && break; sleep 0.1; done
display=":$(head -n1 "$tmp/display")"

mkdir -p "$tmp/config" "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb FRETLY_DISPLAY_TRACE="$tmp/trace.jsonl" \
  "$fretly" --input-file "$tmp/sequence.wav" -checkForUpdates NO "$@" >"$tmp/app.log" 2>&1 &
app=$!
pids+=("$app")
# Until the input has delivered the whole sequence (the input stops at the
# end of its file).
deadline=$((SECONDS + ${length%.*} + 60))
until [ -s "$tmp/trace.jsonl" ] && python3 -c "
import json, sys
last = json.loads(open('$tmp/trace.jsonl').readlines()[-1])
sys.exit(0 if last['input'] >= $length - 0.2 else 1)" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || { echo "the input did not get through the sequence" >&2; tail "$tmp/app.log" >&2; exit 1; }
  kill -0 "$app" 2>/dev/null || { echo "fretly ended:" >&2; tail "$tmp/app.log" >&2; exit 1; }
  sleep 0.5
done
python3 "$here/needle_score.py" "$tmp/sequence.txt" "$tmp/trace.jsonl" "$tmp/readings.json"
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$tmp/sequence.wav" "$tmp/sequence.txt" "$tmp/readings.json" "$tmp/trace.jsonl" "$keep/"
fi
