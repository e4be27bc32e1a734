#!/usr/bin/python3
"""Seals the page once every other file of it is built.

seal_page.py SOURCE_DIR PAGE_DIR

Writes index.html, its words filled in from the texts table
(page_words.py), with a preload link for each font (fonts/fonts.json lists
them), so that they come beside the wasm instead of after the listing; sw.js
with the list of every file of the page and a version that is a digest of
all of them, so that a changed page is a changed service worker; and beside
each file that compresses, its gzip and brotli twins (.gz, .br) for a server
that sends them as they are (make serve does).
"""
import gzip
import hashlib
import html
import json
import pathlib
import sys

import brotli

import page_words

TWIN_SUFFIXES = (".gz", ".br")
# Already compressed, or pictures: a twin would be as large.
STORED_AS_IS = {".woff2", ".png"}
# The build tree beside the page, and the service worker's own file (the
# browser keeps that one itself).
NOT_OF_THE_PAGE = {"cmake", "sw.js"}


def page_files(page):
    """Every file of the page, relative, sorted; twins left out."""
    return sorted(
        p.relative_to(page).as_posix()
        for p in page.rglob("*")
        if p.is_file()
        and p.relative_to(page).parts[0] not in NOT_OF_THE_PAGE
        and p.suffix not in TWIN_SUFFIXES
    )


def write_index(src, shell, page):
    fonts = json.loads((page / "fonts/fonts.json").read_text(encoding="utf-8"))
    links = "\n".join(
        f'<link rel="preload" href="fonts/{html.escape(f["file"])}" as="font" type="font/woff2" crossorigin>'
        for f in fonts
    )
    text = page_words.fill((shell / "index.html").read_text(encoding="utf-8"), page_words.table(src), "index.html")
    if "<!-- fonts -->" not in text:
        sys.exit("seal_page.py: index.html has no <!-- fonts --> mark")
    (page / "index.html").write_text(text.replace("<!-- fonts -->", links), encoding="utf-8")


def write_service_worker(shell, page):
    files = page_files(page)
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0" + (page / f).read_bytes())
    listing = ", ".join(json.dumps(f) for f in ["./"] + files)
    text = (shell / "sw.js").read_text(encoding="utf-8")
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", listing)
    (page / "sw.js").write_text(text, encoding="utf-8")


def write_twins(page):
    for old in page.rglob("*"):
        if old.suffix in TWIN_SUFFIXES and old.relative_to(page).parts[0] != "cmake":
            old.unlink()
    for f in page_files(page) + ["sw.js"]:
        path = page / f
        if path.suffix in STORED_AS_IS:
            continue
        data = path.read_bytes()
        # mtime=0: the same page gives the same bytes.
        for suffix, packed in ((".gz", gzip.compress(data, 9, mtime=0)), (".br", brotli.compress(data))):
            if len(packed) < len(data):
                path.with_name(path.name + suffix).write_bytes(packed)


def main():
    src, page = (pathlib.Path(a) for a in sys.argv[1:3])
    shell = src / "frontends/web/shell"
    write_index(src, shell, page)
    write_service_worker(shell, page)
    write_twins(page)


if __name__ == "__main__":
    main()
