#!/usr/bin/env python3
"""The page's words come from the texts tables: the shell's files hold none
of their own outside comments (only {{key}} marks and ASCII), every mark
names a text of lang/ja.h (and so of every table), and the built page holds
no mark left unfilled.

usage: words_check.py SOURCE_DIR PAGE_DIR
"""
import pathlib
import re
import sys

src, page = (pathlib.Path(a) for a in sys.argv[1:3])
sys.path.insert(0, str(src / "frontends/web"))
import page_words  # noqa: E402

COMMENT = re.compile(r"<!--.*?-->|/\*.*?\*/|(?<![:\"'])//[^\n]*", re.S)
words = page_words.table(src)
failures = []
shell_files = []
for path in sorted((src / "frontends/web/shell").iterdir()):
    if path.suffix not in (".html", ".js", ".webmanifest"):
        continue
    shell_files.append(path.name)
    text = path.read_text(encoding="utf-8")
    for key in page_words.MARK.findall(text):
        if key not in words:
            failures.append(f"{path.name} asks for {{{{{key}}}}}, which lang/ja.h does not hold")
    own = sorted({c for c in COMMENT.sub("", text) if ord(c) > 0x7E})
    if own:
        failures.append(f"{path.name} shows words of its own, not the table's: {''.join(own)}")
for name in shell_files:
    built = page / name
    if not built.exists() or page_words.MARK.search(built.read_text(encoding="utf-8")):
        failures.append(f"the built page's {name} is missing or still holds a {{{{mark}}}}")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
