#!/usr/bin/env python3
"""`zappolo-sim --screens` lists the four screens in the order the game
registers them, each with its design name, caption and client size, in twips
as the designs give them and in pixels at scale 1 (twips / 15, rounded down)."""
import json
import subprocess
import sys

EXPECTED = [
    {"name": "Form4", "caption": "ZAPPOLO!", "client_width": 4680, "client_height": 3465, "width": 312, "height": 231},
    {"name": "Form1", "caption": "story", "client_width": 4635, "client_height": 3510, "width": 309, "height": 234},
    {"name": "Form2", "caption": "ZAPPOLO", "client_width": 4185, "client_height": 2625, "width": 279, "height": 175},
    {"name": "Form3", "caption": "エンガチョ（死語）扱い", "client_width": 4680, "client_height": 3360, "width": 312,
     "height": 224},
]
run = subprocess.run([sys.argv[1], "--screens"], capture_output=True, check=True)
lines = run.stdout.decode("utf-8").splitlines()
listed = [json.loads(line) for line in lines]
failures = [f"line {i + 1}: {got} is not {want}" for i, (got, want) in enumerate(zip(listed, EXPECTED)) if got != want]
if len(listed) != len(EXPECTED):
    failures.append(f"{len(listed)} screens listed, not {len(EXPECTED)}")
if run.stderr:
    failures.append(f"it wrote to standard error: {run.stderr!r}")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
