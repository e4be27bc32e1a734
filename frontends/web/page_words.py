#!/usr/bin/python3
"""Fills the page's words in from the texts table.

page_words.py SOURCE_DIR IN OUT

The page's files (frontends/web/shell/) say {{key}} where a word of the
texts table (lang/ja.h) goes: in HTML as text or an attribute's value, in a
script or the manifest inside a string's quotes. Each is written escaped for
its place. A key the table does not hold stops the build.
"""
import html
import json
import pathlib
import re
import sys

ENTRY = re.compile(r'^\s*\{"([^"]+)",\s*"((?:[^"\\]|\\.)*)"\},\s*$')
MARK = re.compile(r"\{\{([^{}]+)\}\}")


def table(src):
    """The table's entries, key -> text, read line by line as lang/ja.h keeps them."""
    words = {}
    for line in (src / "lang/ja.h").read_text(encoding="utf-8").splitlines():
        m = ENTRY.match(line)
        if m:
            words[m.group(1)] = re.sub(r"\\(.)", r"\1", m.group(2))
    return words


def fill(text, words, name):
    escape = (lambda t: html.escape(t, quote=True)) if name.endswith(".html") else (lambda t: json.dumps(t, ensure_ascii=False)[1:-1])

    def word(m):
        if m.group(1) not in words:
            sys.exit(f"page_words.py: {name} asks for {{{{{m.group(1)}}}}}, which lang/ja.h does not hold")
        return escape(words[m.group(1)])

    return MARK.sub(word, text)


def main():
    src, source, out = (pathlib.Path(a) for a in sys.argv[1:4])
    text = fill(source.read_text(encoding="utf-8"), table(src), source.name)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
