#!/usr/bin/env python3
"""Leaving out the timer firings the frame gate turns away changes nothing.

usage: every_firing.py SIM BOT SCRIPTS_DIR

Runs every sim script in SCRIPTS_DIR, and a long bot game (the hard game
through the stage-7 ending to stage 9, then standing still through the
game-over fade to the result screen and its quit button, with a dump after
every command), once as zappolo-sim runs by default and once with
--every-firing, and requires the two runs to agree byte for byte: standard
output, standard error and exit status. Prints one line per comparison.
"""
import pathlib
import subprocess
import sys
import tempfile


def run(sim, args, script_text):
    """Both ways; the script is fed on standard input."""
    out = []
    for extra in ([], ["--every-firing"]):
        r = subprocess.run([sim, *extra, *args], input=script_text, capture_output=True,
                           encoding="utf-8", timeout=600)
        out.append((r.returncode, r.stdout, r.stderr))
    return out


def args_of(text):
    args = []
    for line in text.splitlines():
        if line.startswith("#! args "):
            args += line[len("#! args "):].split()
    return args


BOT_SEED = "2"


def bot_game(sim, bot):
    with tempfile.TemporaryDirectory() as tmp:
        log = pathlib.Path(tmp) / "inputs"
        subprocess.run([sys.executable, bot, sim, "hard", "--target", "9", "--seed", BOT_SEED,
                        "--budget", "100000", "--log", str(log)], check=True, capture_output=True)
        lines = log.read_text(encoding="utf-8").splitlines()
    # Then he stands still until the last life is gone, the result screen
    # pulses, and its button ends the game.
    lines += ["key 32"] + ["ticks 50"] * 40 + ["click Command1"]
    return "".join(f"{line}\ndump\n" for line in lines), len(lines)


def main():
    sim, bot, scripts = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    failed = 0
    cases = [(p.name, args_of(p.read_text(encoding="utf-8")), p.read_text(encoding="utf-8"))
             for p in sorted(scripts.glob("*.sim"))]
    text, commands = bot_game(sim, bot)
    cases.append((f"bot game ({commands} commands)", ["--seed", BOT_SEED], text))
    for name, args, text in cases:
        default, every = run(sim, args, text)
        same = default == every
        failed += not same
        print(f"{'same' if same else 'DIFFERENT'}: {name} ({len(default[1].splitlines())} lines)")
    bot_out = default[1]
    # The bot game must have been the long one described, or it proves little.
    for needed in ('"Stage": 9', '"screen": "Form3"', '"ended": true'):
        if needed not in bot_out:
            print(f"the bot game never showed {needed}")
            failed += 1
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
