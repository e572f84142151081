#!/usr/bin/env python3
"""Scores a display trace (FRETLY_DISPLAY_TRACE) against the note sequence
that bench/needle.sh played: one JSON object per line in the trace, one
note per line in the sequence (onset and end in the file, seconds; the
string; the deviation in cents that the dev set's manifest gives; the
deviation that the estimator measures on the note's steady part; the name).

Per note, counted in the input's time (the position in the file), against
what the estimator reads of the same note (the readout can be no truer than
the estimator; bench/accuracy.sh measures the estimator against the
manifest). With READINGS (bench/needle.sh's readings.json: per note the
estimator's windows, each as its end from the onset and its cents), a frame
at a point of the note is held against the range of what the windows ending
from 0.55 s before it to one window after it read (the windows that overlap
the one whose reading the frame shows, which ended up to 0.45 s before it),
so that a note whose pitch drifts is held against where it is; without, against the steady reading of the
sequence's fifth column.
- onset to settled: from the onset to the first frame whose readout and
  needle lie within 3 cents of the note's reading and stay there for the
  next 150 ms;
- a false green: a frame that reads "in tune" while the note is 6 cents or
  more off (by the manifest);
- frames on another string: frames after the note's first reading whose
  selected string is not the note's;
- readout error after settling: the readout's cents against the note's
  reading, from the settled frame until the note's pitch is first lost (the
  frames of its fading end, after the estimator has let go of it once, are
  not settled readings);
- jitter: the spread (standard deviation) of the needle over the same frames.
Usage: needle_score.py SEQUENCE TRACE [READINGS]"""
import json
import statistics
import sys


# One window of the estimator, s: an aligned window ending this much after
# a frame still overlaps the one the frame shows.
WINDOW = 8192 / 44100
# How long a settled needle stays within 3 cents of the note's reading, s.
HOLD = 0.15


def truth_range(readings, at, steady):
    """The lowest and highest cents the estimator read around `at` seconds
    into the note."""
    near = [c for end, c in readings if at - 0.55 <= end <= at + WINDOW]
    return (min(near), max(near)) if near else (steady, steady)


def off_by(value, span):
    low, high = span
    return max(low - value, value - high, 0.0)


def main(sequence_path, trace_path, readings_path=None):
    readings = json.load(open(readings_path)) if readings_path else None
    notes = []
    for line in open(sequence_path):
        fields = line.split()
        onset, end, string, manifest = fields[:4]
        steady = fields[4] if len(fields) > 5 else manifest
        notes.append((float(onset), float(end), int(string), float(manifest), float(steady),
                      fields[-1]))
    frames = [json.loads(line) for line in open(trace_path) if line.strip()]
    length = max(note[1] for note in notes)
    frames = [f for f in frames if f["input"] <= length]

    settle_times, first_times, false_green, unsettled = [], [], [], []
    other_string = counted = 0
    errors, late_errors, jitters = [], 0, []
    worst = (0.0, "")
    for index, (onset, end, string, manifest, steady, name) in enumerate(notes):
        windows = readings[index] if readings else []

        def truth(f):
            return truth_range(windows, f["input"] - onset, steady)

        span = [f for f in frames if onset <= f["input"] < end]
        shown = [i for i, f in enumerate(span) if f["cents"] is not None]
        if not shown:
            unsettled.append(name)
            continue
        first_times.append(span[shown[0]]["input"] - onset)
        after_first = span[shown[0]:]
        counted += sum(1 for f in after_first if f["string"] is not None)
        other_string += sum(1 for f in after_first
                            if f["string"] is not None and f["string"] != string)
        if abs(manifest) >= 6 and any(f["state"] == "in tune" for f in span):
            false_green.append(name)
        def close(f):
            return (f["needle"] is not None and off_by(f["needle"], truth(f)) <= 3
                    and off_by(f["cents"], truth(f)) <= 3)

        # Settled: the needle and the readout close, and staying so for the
        # next 150 ms of frames (a needle passing through on its way
        # elsewhere, or on its way to an attack's reading, has not settled).
        settled = next((i for i in shown
                        if all(close(f) for f in span[i:]
                               if f["cents"] is not None
                               and f["input"] <= span[i]["input"] + HOLD)), None)
        if settled is None:
            unsettled.append(name)
            continue
        settle_times.append(span[settled]["input"] - onset)
        if settle_times[-1] > worst[0]:
            worst = (settle_times[-1], name)
        after = []
        for f in span[settled:]:
            if f["cents"] is None:
                break
            after.append(f)
        note_errors = [off_by(f["cents"], truth(f)) for f in after]
        errors.extend(note_errors)
        late_errors += sum(1 for e in note_errors if e > 3)
        needles = [f["needle"] for f in after]
        if len(needles) > 1:
            jitters.append(statistics.pstdev(needles))

    ms = [t * 1000 for t in settle_times]
    print(f"notes: {len(notes)}, settled: {len(settle_times)}, never settled: {unsettled}")
    if first_times:
        print(f"onset to the first reading: median {statistics.median(first_times) * 1000:.0f} ms, "
              f"worst {max(first_times) * 1000:.0f} ms")
    if ms:
        print(f"onset to settled within 3 c of the note's reading: median "
              f"{statistics.median(ms):.0f} ms, worst {max(ms):.0f} ms ({worst[1]})")
    print(f"false green (in tune shown while >= 6 c off): {len(false_green)} {false_green}")
    share = 100.0 * other_string / counted if counted else 0.0
    print(f"frames on another string after the first reading: {other_string} of {counted} "
          f"({share:.2f} %)")
    if errors:
        print(f"readout error after settling: median {statistics.median(errors):.1f} c, "
              f"worst {max(errors):.1f} c, frames beyond 3 c: {late_errors} of {len(errors)}")
    if jitters:
        print(f"needle jitter after settling (std dev): median {statistics.median(jitters):.2f} c, "
              f"worst {max(jitters):.2f} c")


if __name__ == "__main__":
    main(*sys.argv[1:4])
