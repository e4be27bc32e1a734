#!/usr/bin/env python3
"""`zappolo-sim --assets` lists the whole catalogue, one JSON line a picture."""
import json
import subprocess
import sys

SIZES = {"icon": (48, 48), "door": (79, 158), "backdrop": (310, 250)}

out = subprocess.run([sys.argv[1], "--assets"], capture_output=True, text=True, check=True).stdout
lines = [json.loads(l) for l in out.splitlines()]
problems = []
if len(lines) != 26:
    problems.append(f"{len(lines)} pictures listed, expected 26")
if len({p["name"] for p in lines}) != len(lines):
    problems.append("a name is listed twice")
for p in lines:
    if (p["width"], p["height"]) != SIZES.get(p["kind"]):
        problems.append(f"{p['name']}: {p['kind']} of {p['width']}x{p['height']}")
    if not p["colors"] or any(not 0 <= c <= 15 for c in p["colors"]) or p["colors"] != sorted(p["colors"]):
        problems.append(f"{p['name']}: colours {p['colors']}")
    if (p["transparent"] > 0) != (p["kind"] == "icon"):
        problems.append(f"{p['name']}: {p['transparent']} transparent pixels")
for line in problems:
    print(line)
sys.exit(1 if problems else 0)
