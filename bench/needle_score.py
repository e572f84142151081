#!/usr/bin/env python3
"""Scores a display trace (FRETLY_DISPLAY_TRACE) against the note sequence
that bench/needle.sh played: one JSON object per line in the trace, one
note per line in the sequence (onset and end in the file, seconds; the
string; the true deviation in cents).

Per note, counted in the input's time (the position in the file):
- onset to settled: from the onset to the first frame whose needle lies
  within 3 cents of the reading the readout shows (the frames that show no
  reading, such as the fading end of a note, are not looked at);
- a false green: a frame that reads "in tune" while the note is 6 cents or
  more off;
- frames on another string: frames after the note's first reading whose
  selected string is not the note's;
- readout error after settling: readout cents against the true deviation;
- jitter: the spread (standard deviation) of the needle after settling.
Usage: needle_score.py SEQUENCE TRACE"""
import json
import statistics
import sys


def main(sequence_path, trace_path):
    notes = []
    for line in open(sequence_path):
        onset, end, string, cents, name = line.split()
        notes.append((float(onset), float(end), int(string), float(cents), name))
    frames = [json.loads(line) for line in open(trace_path) if line.strip()]
    length = max(end for _, end, _, _, _ in notes)
    frames = [f for f in frames if f["input"] <= length]

    settle_times, false_green, unsettled = [], [], []
    other_string = counted = 0
    errors, late_errors, jitters = [], 0, []
    for onset, end, string, truth, name in notes:
        span = [f for f in frames if onset <= f["input"] < end]
        shown = [i for i, f in enumerate(span) if f["cents"] is not None]
        if not shown:
            unsettled.append(name)
            continue
        after_first = span[shown[0]:]
        counted += sum(1 for f in after_first if f["string"] is not None)
        other_string += sum(1 for f in after_first
                            if f["string"] is not None and f["string"] != string)
        if abs(truth) >= 6 and any(f["state"] == "in tune" for f in span):
            false_green.append(name)
        # The first frame, from the first reading on, whose needle lies within
        # 3 cents of what the readout shows.
        span = [f for f in span if f["cents"] is not None]
        settled = next((i for i, f in enumerate(span)
                        if f["needle"] is not None and abs(f["needle"] - f["cents"]) <= 3), None)
        if settled is None:
            unsettled.append(name)
            continue
        settle_times.append(span[settled]["input"] - onset)
        after = span[settled:]
        note_errors = [abs(f["cents"] - truth) for f in after]
        errors.extend(note_errors)
        late_errors += sum(1 for e in note_errors if e > 3)
        needles = [f["needle"] for f in after]
        if len(needles) > 1:
            jitters.append(statistics.pstdev(needles))

    ms = [t * 1000 for t in settle_times]
    print(f"notes: {len(notes)}, settled: {len(settle_times)}, never settled: {unsettled}")
    if ms:
        print(f"onset to settled within 3 c: median {statistics.median(ms):.0f} ms, "
              f"worst {max(ms):.0f} ms")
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
    main(*sys.argv[1:3])
