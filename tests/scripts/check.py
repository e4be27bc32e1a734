#!/usr/bin/env python3
"""Runs one sim script through zappolo-sim and checks it.

A script states what it expects in comment lines, which the sim skips:

  #= PATH VALUE      the latest dump's field at PATH equals the JSON VALUE
  #~ PATH LO HI      ... lies between LO and HI, both included
  #! args WORDS      extra command-line words (e.g. --clock 4294967000)
  #! status N        the sim's exit status (default 0)
  #! stderr TEXT     standard error contains TEXT

PATH is dotted keys with [i] for array items: module.EnemyTop,
controls.MON(3).left, vars.Door[2]. A file NAME.golden beside NAME.sim
holds the exact standard output expected.
"""
import json
import pathlib
import re
import subprocess
import sys


def lookup(state, path):
    value = state
    for part in path.split("."):
        m = re.fullmatch(r"([^\[]+)((?:\[\d+\])*)", part)
        if not m:
            raise KeyError(path)
        value = value[m.group(1)]
        for index in re.findall(r"\[(\d+)\]", m.group(2)):
            value = value[int(index)]
    return value


def main():
    sim, script = sys.argv[1], pathlib.Path(sys.argv[2])
    args, status, stderr_texts, checks = [], 0, [], []
    dumps = 0
    for number, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split()
        if words[:1] == ["dump"]:
            dumps += 1
        elif line.startswith("#! args "):
            args += line[len("#! args "):].split()
        elif line.startswith("#! status "):
            status = int(line.split()[2])
        elif line.startswith("#! stderr "):
            stderr_texts.append(line[len("#! stderr "):])
        elif line.startswith("#= ") or line.startswith("#~ "):
            checks.append((number, dumps, line))

    run = subprocess.run([sim, *args, str(script)], capture_output=True, text=True,
                         stdin=subprocess.DEVNULL, timeout=540)
    failures = []
    if run.returncode != status:
        failures.append(f"exit status {run.returncode}, expected {status}")
    for text in stderr_texts:
        if text not in run.stderr:
            failures.append(f"stderr lacks {text!r}")
    states = [json.loads(l) for l in run.stdout.splitlines() if l.startswith("{")]
    for number, dump_count, line in checks:
        kind, path, rest = line[:2], line.split()[1], line.split(None, 2)[2]
        if dump_count == 0 or dump_count > len(states):
            failures.append(f"line {number}: no dump to check")
            continue
        try:
            got = lookup(states[dump_count - 1], path)
        except (KeyError, IndexError, TypeError):
            failures.append(f"line {number}: no field {path}")
            continue
        if kind == "#=":
            want = json.loads(rest)
            if got != want:
                failures.append(f"line {number}: {path} is {json.dumps(got, ensure_ascii=False)}, expected {rest}")
        else:
            lo, hi = (float(v) for v in rest.split())
            if not lo <= got <= hi:
                failures.append(f"line {number}: {path} is {got}, expected {lo}..{hi}")
    golden = script.with_suffix(".golden")
    if golden.exists() and run.stdout != golden.read_text(encoding="utf-8"):
        failures.append(f"output differs from {golden.name}")
        pathlib.Path(str(script) + ".actual").write_text(run.stdout, encoding="utf-8")

    if failures:
        print(f"{script.name}: FAILED")
        for f in failures:
            print("  " + f)
        if run.stderr:
            print("stderr:\n" + run.stderr)
        sys.exit(1)
    print(f"{script.name}: ok ({len(checks)} checks, {len(states)} dumps)")


if __name__ == "__main__":
    main()
