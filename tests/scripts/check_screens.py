#!/usr/bin/env python3
"""`zappolo-sim --screens` lists the four screens in the order the game
registers them, each with its design name, caption and client size, in twips
as the designs give them and in pixels at scale 1 (twips / 15, rounded down).
With `--lang en` the captions are the English ones and nothing else changes;
a language the game does not have is refused by name."""
import json
import subprocess
import sys

SIZES = [
    {"name": "Form4", "client_width": 4680, "client_height": 3465, "width": 312, "height": 231},
    {"name": "Form1", "client_width": 4635, "client_height": 3510, "width": 309, "height": 234},
    {"name": "Form2", "client_width": 4185, "client_height": 2625, "width": 279, "height": 175},
    {"name": "Form3", "client_width": 4680, "client_height": 3360, "width": 312, "height": 224},
]
# (the runner's arguments, the captions in screen order)
CASES = [
    (["--screens"], ["ZAPPOLO!", "story", "ZAPPOLO", "エンガチョ（死語）扱い"]),
    (["--lang", "ja", "--screens"], ["ZAPPOLO!", "story", "ZAPPOLO", "エンガチョ（死語）扱い"]),
    (["--lang", "en", "--screens"], ["ZAPPOLO!", "story", "ZAPPOLO", "Treated like cooties (dead slang)"]),
    (["--screens", "--lang", "en"], ["ZAPPOLO!", "story", "ZAPPOLO", "Treated like cooties (dead slang)"]),
]
# (arguments, the status, what standard error says)
REFUSED = [
    (["--lang", "fr", "--screens"], 2, "error: --lang fr: no such language (there are ja, en)"),
    (["--lang"], 2, "usage:"),
    (["--screens", "--seed", "1"], 2, "usage:"),
    (["--lang", "en", "--lang", "ja", "--screens"], 2, "usage:"),
]

failures = []
for args, captions in CASES:
    run = subprocess.run([sys.argv[1], *args], capture_output=True)
    listed = [json.loads(line) for line in run.stdout.decode("utf-8").splitlines()]
    expected = [dict(size, caption=caption) for size, caption in zip(SIZES, captions)]
    failures += [f"{args} line {i + 1}: {got} is not {want}" for i, (got, want) in enumerate(zip(listed, expected))
                 if got != want]
    if len(listed) != len(expected):
        failures.append(f"{args}: {len(listed)} screens listed, not {len(expected)}")
    if run.returncode != 0 or run.stderr:
        failures.append(f"{args}: status {run.returncode}, standard error {run.stderr!r}")
for args, status, said in REFUSED:
    run = subprocess.run([sys.argv[1], *args], capture_output=True, stdin=subprocess.DEVNULL)
    if run.returncode != status or said not in run.stderr.decode("utf-8") or run.stdout:
        failures.append(f"{args}: status {run.returncode}, standard error {run.stderr!r}, not {status} and {said!r}")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
