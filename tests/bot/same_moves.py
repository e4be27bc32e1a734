#!/usr/bin/env python3
"""The Python bot (play.py) and the C++ one (tests/unit/support/bot.h, in
bot-moves) are one bot: a change to the rules or the numbers of one alone
fails here. They choose the same move in each of many stage states (faster
stages, stray keys: every rule is met), and they send the same commands
through the runner, game for game.

usage: same_moves.py SIM BOT_MOVES PLAY_PY
"""
import collections
import json
import os
import runpy
import subprocess
import sys
import tempfile

sim, bot_moves, play = sys.argv[1:4]
# play.py's decide(), loaded from its file (it is a script, not a package).
python_decide = runpy.run_path(play)["decide"]

STATES = 20000
out = subprocess.run([bot_moves, "--states", "1", str(STATES)], check=True, capture_output=True, text=True,
                     encoding="utf-8").stdout.splitlines()
moves, differ = collections.Counter(), []
for line in out:
    state, cpp = line.split("\t")
    python = python_decide(json.loads(state)) or "none"
    moves[cpp] += 1
    if python != cpp:
        differ.append(f"play.py chose {python!r}, bot.h {cpp!r} in {state}")
print(f"{len(out)} states: the C++ bot chose {dict(moves)}")
if len(out) != STATES or differ or len(moves) < 4:
    print("FAIL:", *(differ[:3] or [f"{len(out)} states, moves {dict(moves)}: not every rule was met"]), sep="\n")
    sys.exit(1)
TARGET, BUDGET = 3, 6000
failures = 0
for difficulty, seed in (("easy", 1), ("hard", 1), ("easy", 7), ("hard", 12)):
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "python.log")
        subprocess.run([sys.executable, play, sim, difficulty, "--seed", str(seed), "--target", str(TARGET),
                        "--budget", str(BUDGET), "--log", log], check=False, stdout=subprocess.DEVNULL)
        with open(log, encoding="utf-8") as f:
            python = f.read().splitlines()
    cpp = subprocess.run([bot_moves, difficulty, str(seed), str(TARGET), str(BUDGET)], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    keys = sum(1 for line in cpp if line.startswith("key "))
    if python == cpp:
        print(f"ok: {difficulty} seed {seed}: the same {len(cpp)} commands ({keys} keys)")
        continue
    failures += 1
    at = next((i for i, (a, b) in enumerate(zip(python, cpp)) if a != b), min(len(python), len(cpp)))
    print(f"FAIL: {difficulty} seed {seed}: the bots part at command {at + 1}: "
          f"play.py sent {python[at] if at < len(python) else 'nothing'!r}, "
          f"bot.h sent {cpp[at] if at < len(cpp) else 'nothing'!r}")
sys.exit(1 if failures else 0)
