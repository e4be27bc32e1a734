#!/usr/bin/env python3
"""The language changes the words and nothing else: every script with a
golden trace, run with --lang en, prints the same trace but for the
captions and texts, which are all English ones.

Usage: lang_same_game.py ZAPPOLO_SIM SCRIPTS_DIR"""
import json
import pathlib
import subprocess
import sys

WORDS = ("caption", "text")
JAPANESE = range(0x3000, 0xA000)


def without_words(state):
    """The state line with every control's caption and text left out, and those apart."""
    words = {}
    for name, control in state.get("controls", {}).items():
        for field in WORDS:
            if field in control:
                words[f"{name}.{field}"] = control.pop(field)
    return state, words


def main():
    sim, scripts = sys.argv[1], pathlib.Path(sys.argv[2])
    failures = []
    goldens = sorted(scripts.glob("*.golden"))
    if not goldens:
        sys.exit(f"no golden traces in {scripts}")
    for golden in goldens:
        script = golden.with_suffix(".sim")
        args = [w for line in script.read_text(encoding="utf-8").splitlines() if line.startswith("#! args ")
                for w in line[len("#! args "):].split()]
        run = subprocess.run([sim, *args, "--lang", "en", str(script)], capture_output=True, check=True)
        english = [json.loads(line) for line in run.stdout.decode("utf-8").splitlines()]
        japanese = [json.loads(line) for line in golden.read_text(encoding="utf-8").splitlines()]
        if len(english) != len(japanese):
            failures.append(f"{script.name}: {len(english)} dumps in English, {len(japanese)} in the golden trace")
        for n, (en, ja) in enumerate(zip(english, japanese), 1):
            (en, en_words), (ja, _) = without_words(en), without_words(ja)
            if en != ja:
                failures.append(f"{script.name}: dump {n} differs from the golden trace beyond its words")
            for where, text in en_words.items():
                if any(ord(c) in JAPANESE for c in text):
                    failures.append(f"{script.name}: dump {n}: {where} is not English: {text!r}")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(goldens)} golden traces replayed in English")
    sys.exit(1 if failures else 0)


main()
