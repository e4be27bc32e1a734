#!/usr/bin/env python3
"""The runner gives the same bytes on Windows as on Linux.

usage: same_output.py LINUX_SIM WINDOWS_SIM FILE...

Each FILE is a sim script (NAME.sim, run with the words of its "#! args"
lines) or a recording (NAME.rec, or gzip-compressed NAME.rec.gz, replayed
with --replay). Both runners take it in a folder of their own; their exit
status, standard output, standard error and every file they write there
(a --record of the script, too) must be the same byte for byte.
"""
import gzip
import pathlib
import subprocess
import sys
import tempfile


def script_args(path):
    args = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("#! args "):
            args += line[len("#! args "):].split()
    return args


def run(sim, path, folder):
    folder.mkdir()
    if path.suffix == ".sim":
        args = [*script_args(path), "--record", "game.rec", str(path)]
    else:
        recording = folder / "replayed.rec"
        data = path.read_bytes()
        recording.write_bytes(gzip.decompress(data) if path.suffix == ".gz" else data)
        args = ["--replay", "replayed.rec"]
    r = subprocess.run([sim, *args], cwd=folder, capture_output=True, stdin=subprocess.DEVNULL, timeout=600)
    files = {p.name: p.read_bytes() for p in sorted(folder.iterdir())}
    return r.returncode, r.stdout, r.stderr, files


def main():
    linux, windows = (str(pathlib.Path(p).resolve()) for p in sys.argv[1:3])
    paths = [pathlib.Path(p).resolve() for p in sys.argv[3:]]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for n, path in enumerate(paths):
            a = run(linux, path, pathlib.Path(tmp) / f"linux{n}")
            b = run(windows, path, pathlib.Path(tmp) / f"windows{n}")
            names = ["exit status", "standard output", "standard error", "files written"]
            differ = [name for name, x, y in zip(names, a, b) if x != y]
            if differ:
                failures += 1
                print(f"FAIL: {path.name}: the {', the '.join(differ)} differ "
                      f"(Linux status {a[0]}, {len(a[1])} bytes out; Windows status {b[0]}, {len(b[1])} bytes out)")
                if a[2] != b[2]:
                    print(f"  Linux said: {a[2].decode(errors='replace').strip()}")
                    print(f"  Windows said: {b[2].decode(errors='replace').strip()}")
            else:
                print(f"{path.name}: status {a[0]}, {len(a[1])} bytes out, {len(a[3])} files, the same")
    print(f"{len(paths)} compared, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
