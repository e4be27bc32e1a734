#!/usr/bin/env python3
"""Replays recordings through zappolo-sim and checks what it says.

usage: check.py SIM fixture RECORDING...
       check.py SIM runner SCRIPT...
       check.py SIM unwritable ZAPPOLO

fixture: each recording (plain, or gzip-compressed as NAME.rec.gz) replays
  with status 0, every digest matching, and the final state line shows the
  screen, stage, score and lives its end line names.
runner: each sim script is run twice, plainly and with --record; the
  recording replays to the plain run's final state line byte for byte, and a
  copy with its first stage key changed is reported as diverged, status 3, no
  later than the first digest after the change.
"""
import gzip
import json
import pathlib
import subprocess
import sys
import tempfile


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=300, **kw)


def end_line(text):
    for line in reversed(text.splitlines()):
        words = line.split()
        if len(words) == 7 and words[1] == "end":
            return words
    raise ValueError("no end line")


def check_fixture(sim, path, tmp):
    text = gzip.decompress(path.read_bytes()).decode() if path.suffix == ".gz" else path.read_text()
    plain = tmp / "fixture.rec"
    plain.write_text(text)
    r = run([sim, "--replay", str(plain)])
    if r.returncode != 0:
        return [f"{path.name}: status {r.returncode}: {r.stderr.strip()}"]
    state = json.loads(r.stdout.splitlines()[-1])
    _, _, clock, screen, stage, score, life = end_line(text)
    got = [state["clock"], state["screen"] or "-", state["module"]["Stage"], state["module"]["Score"],
           state["module"]["Life"]]
    want = [int(clock), screen, int(stage), int(score), int(life)]
    return [] if got == want else [f"{path.name}: ended at {got}, its end line says {want}"]


def script_args(script):
    args = []
    for line in script.read_text().splitlines():
        if line.startswith("#! args "):
            args += line[len("#! args "):].split()
    return args


def check_runner(sim, script, tmp):
    failures = []
    body = tmp / "script.sim"
    body.write_text(script.read_text() + "\ndump\n")
    args = script_args(script)
    plain = run([sim, *args, str(body)])
    rec = tmp / "run.rec"
    recorded = run([sim, *args, "--record", str(rec), str(body)])
    if plain.returncode or recorded.stdout != plain.stdout:
        return [f"{script.name}: recording changed the run (status {recorded.returncode})"]
    replay = run([sim, "--replay", str(rec)])
    if replay.returncode != 0 or replay.stdout != plain.stdout.splitlines(keepends=True)[-1]:
        failures.append(f"{script.name}: replay status {replay.returncode} {replay.stderr.strip()}, "
                        "or its final state differs from the plain run's")
    lines = rec.read_text().splitlines()
    keys = [i for i, l in enumerate(lines) if " key Form2 " in l]
    digests = [i for i, l in enumerate(lines) if l.startswith("digest ")]
    if keys and any(d > keys[0] for d in digests):
        words = lines[keys[0]].split()
        words[3] = "16" if words[3] != "16" else "17"  # a key the stage takes as "stop walking"
        lines[keys[0]] = " ".join(words)
        edited = tmp / "edited.rec"
        edited.write_text("\n".join(lines) + "\n")
        replay = run([sim, "--replay", str(edited)])
        first = next(d for d in digests if d > keys[0]) + 1
        want = f"replay diverged at line {first}: expected digest "
        if replay.returncode != 3 or not replay.stderr.startswith("replay diverged at line "):
            failures.append(f"{script.name}: edited copy gave status {replay.returncode}: {replay.stderr.strip()}")
        elif not keys[0] < int(replay.stderr.split()[4].rstrip(":")) <= first:
            failures.append(f"{script.name}: edited copy diverged late: {replay.stderr.strip()} (wanted {want})")
        else:
            print(f"{script.name}: line {keys[0] + 1} edited: {replay.stderr.strip()}")
    return failures


def check_unwritable(sim, zappolo, tmp):
    failures = []
    target = tmp / "no such folder" / "game.rec"
    for args, status, want in (
            ([str(zappolo), "--record", str(target)], 1,
             f"zappolo: cannot write the recording {target}: No such file or directory\n"),
            ([sim, "--record", str(target), "/dev/null"], 2,
             f"error: cannot write {target}: No such file or directory\n")):
        # No display either: the refusal must come before the game looks for one.
        r = run(args, env={"PATH": "/usr/bin:/bin", "HOME": str(tmp)})
        if r.returncode != status or r.stderr != want or r.stdout:
            failures.append(f"{args[0]} --record {target}: status {r.returncode}, said {r.stderr!r}")
    return failures


def main():
    sim, mode, paths = sys.argv[1], sys.argv[2], [pathlib.Path(p) for p in sys.argv[3:]]
    # Each mode checks every path it is given; "unwritable" is given the game.
    check = {"fixture": check_fixture, "runner": check_runner, "unwritable": check_unwritable}[mode]
    with tempfile.TemporaryDirectory() as d:
        failures = [f for p in paths for f in check(sim, p, pathlib.Path(d))]
    for f in failures:
        print("FAIL:", f)
    print(f"{len(paths)} {mode} checks, {len(failures)} failures")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
