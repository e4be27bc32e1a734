#!/usr/bin/env python3
"""The cross-built runner, run under the emulator, plays exactly as the native one.

usage: same_as_native.py EMULATED NATIVE TESTS

EMULATED is a command that runs the cross-built zappolo-sim under qemu-user
(build_sim.sh writes it), NATIVE the runner built for this machine, TESTS the
tests/ folder. Checked, with the emulated runner:
- every sim script passes its own checks and golden trace (scripts/check.py);
- every kept recording replays to its end line, and the scripts' recordings
  replay and catch an edit (recordings/check.py);
- every script, every --replay, a bot game of each difficulty and shots of
  each screen give the native runner's output, status and PNG bytes exactly.
"""
import pathlib
import subprocess
import sys
import tempfile

# Every screen on view in turn, shot at scale 2 so text is drawn too: the
# title, the story under way, the stage at play, the result once every life
# is lost.
SHOTS = """shot {out}/title.png 2
key 32
wait 4000
shot {out}/story.png 2
click Command1
ticks 60
shot {out}/stage.png 2
ticks 5000
shot {out}/result.png 2
dump
"""


def run(args, **kw):
    return subprocess.run(args, capture_output=True, stdin=subprocess.DEVNULL, timeout=540, **kw)


def script_args(script):
    return [w for line in script.read_text(encoding="utf-8").splitlines() if line.startswith("#! args ")
            for w in line.split()[2:]]


def differs(name, emulated, native, args):
    """Runs both runners with the same arguments; what differs, if anything."""
    got, want = run([emulated, *args]), run([native, *args])
    for what in ("returncode", "stdout", "stderr"):
        if getattr(got, what) != getattr(want, what):
            return [f"{name}: {what} differs from the native runner's"]
    return []


def own_checks(emulated, tests, scripts, recordings):
    """The checkers the native tree runs, given the emulated runner."""
    runnable = [s for s in scripts if "#! status" not in s.read_text(encoding="utf-8")]
    checks = [(s.name, [tests / "scripts/check.py", emulated, s]) for s in scripts]
    checks += [("the recordings", [tests / "recordings/check.py", emulated, "fixture", *recordings]),
               ("the scripts' recordings", [tests / "recordings/check.py", emulated, "runner", *runnable])]
    failures = []
    for name, command in checks:
        r = run([sys.executable, *map(str, command)], text=True)
        if r.returncode != 0:
            failures.append(f"{name}: {r.stdout.strip()} {r.stderr.strip()}")
    return failures


def shots(emulated, native, tmp):
    failures = []
    for who, sim in (("emulated", emulated), ("native", native)):
        (tmp / who).mkdir()
        (tmp / f"{who}.sim").write_text(SHOTS.format(out=tmp / who))
        failures += [f"shots: the {who} runner failed"] if run([sim, str(tmp / f"{who}.sim")]).returncode else []
    names = sorted(p.name for p in (tmp / "native").iterdir())
    if names != ["result.png", "stage.png", "story.png", "title.png"]:
        failures.append(f"shots: the native runner wrote {names}")
    failures += [f"shots: {n} differs from the native runner's" for n in names
                 if (tmp / "emulated" / n).read_bytes() != (tmp / "native" / n).read_bytes()]
    return failures


def main():
    emulated, native, tests = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    scripts = sorted((tests / "scripts").glob("*.sim"))
    recordings = sorted((tests / "recordings").glob("*.rec")) + sorted((tests / "recordings").glob("*.rec.gz"))
    failures = own_checks(emulated, tests, scripts, recordings)
    for s in scripts:
        failures += differs(s.name, emulated, native, [*script_args(s), str(s)])
    with tempfile.TemporaryDirectory() as d:
        tmp = pathlib.Path(d)
        for r in recordings:
            plain = tmp / r.name.removesuffix(".gz")
            plain.write_bytes(run(["gzip", "-dc", str(r)]).stdout if r.suffix == ".gz" else r.read_bytes())
            failures += differs(f"--replay {r.name}", emulated, native, ["--replay", str(plain)])
        failures += shots(emulated, native, tmp)
    bot = tests / "bot/play.py"
    for difficulty in ("easy", "hard"):
        got, want = (run([sys.executable, str(bot), sim, difficulty, "--seed", "1"]) for sim in (emulated, native))
        if got.returncode or got.stdout != want.stdout:
            failures.append(f"bot {difficulty}: {got.stdout.decode().strip()} (native: {want.stdout.decode().strip()})")
    for f in failures:
        print("FAIL:", f)
    print(f"the emulated runner on {len(scripts)} scripts, {len(recordings)} recordings, 4 shots and 2 bot games: "
          f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
