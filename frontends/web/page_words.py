#!/usr/bin/python3
"""Fills the page's words in from the texts tables.

page_words.py SOURCE_DIR IN OUT
page_words.py SOURCE_DIR --tables OUT

The page's files (frontends/web/shell/) say {{key}} where a word of the
texts tables (lang/ja.h, lang/en.h) goes: in HTML as text right after an
element's opening tag or as an attribute's value, in a script as a whole
string ("{{key}}", quotes and all), in the manifest inside a string's quotes.
The page shows the language the player picked (shell/language.js), so:

- in HTML the design's Japanese is written in, and the element is marked
  with the key (data-word="key" for its first text, data-word-NAME="key"
  for its attribute NAME), for language.js to put the other language's in;
- in a script the string becomes zappoloWords["key"], the picked table's;
- the manifest, read by the browser alone, holds the Japanese table's words
  (which name the game in English too).

--tables writes words.js: every page word of every table, which language.js
picks from. A key a table does not hold stops the build, and so does a mark
in a place none of these are.
"""
import html
import json
import pathlib
import re
import sys

ENTRY = re.compile(r'^\s*\{"([^"]+)",\s*"((?:[^"\\]|\\.)*)"\},\s*$')
MARK = re.compile(r"\{\{([^{}]+)\}\}")
# The languages, the design's first: each is lang/CODE.h.
LANGUAGES = ("ja", "en")
# An opening tag, and a text mark right after it.
TAG = re.compile(r"<([a-zA-Z][\w-]*)((?:[^<>\"]|\"[^\"]*\")*?)(/?)>(\{\{([^{}]+)\}\})?")
ATTRIBUTE = re.compile(r'([\w-]+)="\{\{([^{}]+)\}\}"')
SCRIPT_MARK = re.compile(r'"\{\{([^{}]+)\}\}"')


def table(src, code="ja"):
    """The table's entries, key -> text, read line by line as lang/CODE.h keeps them."""
    words = {}
    for line in (src / f"lang/{code}.h").read_text(encoding="utf-8").splitlines():
        m = ENTRY.match(line)
        if m:
            words[m.group(1)] = re.sub(r"\\(.)", r"\1", m.group(2))
    return words


def word(words, key, name):
    if key not in words:
        sys.exit(f"page_words.py: {name} asks for {{{{{key}}}}}, which lang/ja.h does not hold")
    return words[key]


def fill_html(text, words, name):
    def tag(m):
        attrs = ATTRIBUTE.sub(
            lambda a: f'{a.group(1)}="{html.escape(word(words, a.group(2), name), quote=True)}" '
            f'data-word-{a.group(1)}="{a.group(2)}"',
            m.group(2),
        )
        if not m.group(4):
            return f"<{m.group(1)}{attrs}{m.group(3)}>"
        key = m.group(5)
        return f'<{m.group(1)}{attrs} data-word="{key}"{m.group(3)}>{html.escape(word(words, key, name), quote=True)}'

    out = TAG.sub(tag, text)
    if MARK.search(out):
        sys.exit(f"page_words.py: {name}: {{{{{MARK.search(out).group(1)}}}}} is neither an attribute's value "
                 "nor the text right after an opening tag")
    return out


def fill_script(text, words, name):
    def mark(m):
        word(words, m.group(1), name)
        return f"zappoloWords[{json.dumps(m.group(1))}]"

    out = SCRIPT_MARK.sub(mark, text)
    if MARK.search(out):
        sys.exit(f"page_words.py: {name}: {{{{{MARK.search(out).group(1)}}}}} is not a whole string")
    return out


def fill_json(text, words, name):
    return MARK.sub(lambda m: json.dumps(word(words, m.group(1), name), ensure_ascii=False)[1:-1], text)


def fill(text, words, name):
    if name.endswith(".html"):
        return fill_html(text, words, name)
    if name.endswith(".js"):
        return fill_script(text, words, name)
    return fill_json(text, words, name)


def tables_script(src):
    """words.js: the page's words of every language, the design's first (the settings list them so)."""
    tables = {code: dict(sorted((k, v) for k, v in table(src, code).items() if k.startswith("page."))) for code in LANGUAGES}
    return ("// The page's words in every language, from lang/*.h (frontends/web/page_words.py).\n"
            f"window.zappoloTables = {json.dumps(tables, ensure_ascii=False, indent=0)};\n")


def main():
    src = pathlib.Path(sys.argv[1])
    if sys.argv[2] == "--tables":
        out, text = pathlib.Path(sys.argv[3]), tables_script(src)
    else:
        source, out = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
        text = fill(source.read_text(encoding="utf-8"), table(src), source.name)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
