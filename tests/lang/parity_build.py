#!/usr/bin/env python3
"""A language's table that lacks a key of another, holds one more, or holds
them in another order stops the build, and the compiler's message names the
key. Each case copies lang/ into a temporary folder, changes the copy and
compiles a file that includes lang/texts.h, as every user of the texts does.

Usage: parity_build.py COMPILER SOURCE_DIR"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ENTRY = re.compile(r'^\s*\{"([^"]+)",')


def entry_lines(text):
    return [i for i, line in enumerate(text.splitlines()) if ENTRY.match(line)]


def drop(key):
    def change(tables):
        lines = tables["en.h"].splitlines()
        tables["en.h"] = "\n".join(line for line in lines if f'{{"{key}",' not in line) + "\n"
    return change


def add(table, key):
    def change(tables):
        lines = tables[table].splitlines()
        last = entry_lines(tables[table])[-1]
        lines.insert(last + 1, f'    {{"{key}", "words"}},')
        tables[table] = "\n".join(lines) + "\n"
    return change


def swap_first_two(tables):
    lines = tables["en.h"].splitlines()
    a, b = entry_lines(tables["en.h"])[:2]
    lines[a], lines[b] = lines[b], lines[a]
    tables["en.h"] = "\n".join(lines) + "\n"


# (what is changed, None when the build must pass, else what its message must say)
CASES = [
    ("nothing", lambda tables: None, None),
    ("an English line dropped", drop("Form4.Label2.Caption"), ['"Form4.Label2.Caption"', '"lang/en.h"']),
    ("a Japanese line added alone", add("ja.h", "page.only-in-japanese"), ['"page.only-in-japanese"', '"lang/en.h"']),
    ("an English line added alone", add("en.h", "page.only-in-english"), ['"page.only-in-english"', '"lang/ja.h"']),
    ("two English lines swapped", swap_first_two, ["in another order"]),
]


def main():
    compiler, src = sys.argv[1], pathlib.Path(sys.argv[2])
    failures = []
    for what, change, expected in CASES:
        with tempfile.TemporaryDirectory(prefix="zappolo-parity-") as tmp:
            root = pathlib.Path(tmp)
            shutil.copytree(src / "lang", root / "lang")
            tables = {n: (root / "lang" / n).read_text(encoding="utf-8") for n in ("ja.h", "en.h")}
            change(tables)
            for n, text in tables.items():
                (root / "lang" / n).write_text(text, encoding="utf-8")
            (root / "use.cpp").write_text('#include "lang/texts.h"\n', encoding="utf-8")
            run = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-I", str(root), str(root / "use.cpp")],
                                 capture_output=True, text=True)
            if expected is None:
                if run.returncode != 0:
                    failures.append(f"{what}: the build failed:\n{run.stderr}")
            elif run.returncode == 0:
                failures.append(f"{what}: the build went through")
            else:
                missing = [e for e in expected if e not in run.stderr]
                if missing:
                    failures.append(f"{what}: the compiler's message lacks {missing}:\n{run.stderr}")
        print(f"{what}: {'ok' if not failures or not failures[-1].startswith(what) else 'FAILED'}")
    for f in failures:
        print(f, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
