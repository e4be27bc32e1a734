#!/usr/bin/env python3
"""Closes the window of the screen on view through the runner's `close` at
every kind of moment of a game: each run must end with status 0, nothing on
standard error (under the sanitizer build: no leak report either), and a
final dump that says the program has ended with no screen on view; a `wait`
after it is refused, so no handler can run after the end.

Usage: close_anywhere.py ZAPPOLO_SIM
"""
import json
import pathlib
import subprocess
import sys

SIM = sys.argv[1]
HERE = pathlib.Path(__file__).parent

SKIP = "key 32\nclick Command1\nticks 1\n"   # the easy game, the story skipped
STAGE = SKIP + "wait 300\n"                   # the stage, before its first tick
FADE = STAGE + "ticks 239\n"                  # seed 1: the fade has just begun


def stage_clear_prefix():
    """stage_clear.sim's own play up to its first stage-clear tick."""
    lines = (HERE / "stage_clear.sim").read_text(encoding="utf-8").splitlines()
    end = lines.index("#= vars.Fade 5")
    return "\n".join(l for l in lines[:end] if not l.startswith("#")) + "\n"


def on(screen):
    return lambda d: d["screen"] == screen


def moments():
    """(name, script up to the moment, a check that the moment was reached)"""
    yield "title", "", on("Form4")
    yield "mid-story", "key 32\nticks 120\n", lambda d: on("Form1")(d) and d["vars"]["StoryTick"] > 100
    for step in range(3):
        yield f"blinds step {step}", SKIP + f"wait {100 * step + 50}\n", \
            lambda d, step=step: on("Form1")(d) and d["vars"]["BlindsOffset"] == 20 * step
    yield "the stage before its first tick", STAGE, lambda d: on("Form2")(d) and d["module"]["Room"] == 0
    yield "the stage's first tick", STAGE + "ticks 1\n", lambda d: d["controls"]["Timer2"]["enabled"]
    yield "a scroll", STAGE + "ticks 5\n", lambda d: d["controls"]["Timer2"]["enabled"] and d["vars"]["ScrollSteps"] < 10
    clear = stage_clear_prefix()
    yield "the first stage-clear tick", clear, lambda d: d["controls"]["Label3"]["visible"] and d["vars"]["Fade"] == 5
    yield "a stage clear under way", clear + "ticks 9\n", lambda d: d["vars"]["Fade"] == 50
    for tick in range(8):
        yield f"fade tick {tick}", FADE + f"ticks {tick}\n", \
            lambda d, tick=tick: d["controls"]["Timer3"]["enabled"] and d["vars"]["Fade"] == 10 * tick
    yield "the result screen", FADE + "ticks 8\n", on("Form3")


def main():
    failures = []
    count = 0
    for name, prefix, reached in moments():
        count += 1
        script = prefix + "dump\nclose\ndump\nwait 100\n"
        run = subprocess.run([SIM, "--seed", "1"], input=script, capture_output=True, text=True, timeout=300)
        dumps = [json.loads(l) for l in run.stdout.splitlines() if l.startswith("{")]
        last_line = script.count("\n")
        want_err = f"error: line {last_line}: wait: the program has ended\n"
        if run.returncode != 2 or run.stderr != want_err:
            failures.append(f"{name}: status {run.returncode}, stderr {run.stderr!r}")
            continue
        before, after = dumps[-2], dumps[-1]
        if not reached(before):
            failures.append(f"{name}: the moment was not reached")
        if before["ended"] or after != {**after, "ended": True, "screen": None}:
            failures.append(f"{name}: before close {before['screen']}, after {after['screen']} ended {after['ended']}")
        if after["clock"] != before["clock"]:
            failures.append(f"{name}: the clock moved from {before['clock']} to {after['clock']}")
    # Closing with nothing after it ends the run with status 0.
    run = subprocess.run([SIM, "--seed", "1"], input=FADE + "ticks 3\nclose\n", capture_output=True, text=True,
                         timeout=300)
    if run.returncode != 0 or run.stderr:
        failures.append(f"close as the last line: status {run.returncode}, stderr {run.stderr!r}")
    if failures:
        print("close anywhere: FAILED")
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print(f"close anywhere: ok ({count} moments)")


if __name__ == "__main__":
    main()
