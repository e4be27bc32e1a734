#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can show, for the page.

fonts.py SOURCE_DIR OUT_DIR

The characters are those of every string in the texts table (lang/), the
screens, the help document and the paused mark, every character of the page
around the canvas, and all printable ASCII (numbers, the status line), for
the page's own face (IPAPGothic: page.css's, and the designs' default face,
which the paused mark is drawn in). The design's other faces draw only the
screens' texts on the canvas (their lines in lang/ keyed Form…, the screens'
code), so they keep only those: the help, the page's words and the best
scores are the page's HTML, in its own face. Liberation Mono stands in for the design's
"Courier", which the game uses for Latin lettering only, so it keeps ASCII.
Each subset is checked to hold every character it must: the browser would
quietly borrow a missing one from some installed font, which a test on a
machine with the IPA fonts installed could never see. Writes one woff2 per
face, each face's licence beside it, and fonts.json for page.js.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys

from fontTools.ttLib import TTFont

ASCII = {chr(c) for c in range(0x20, 0x7F)}
LATIN_ONLY = {"Liberation Mono"}
PAGE_FACE = "IPAPGothic"
ENTRY = re.compile(r'^\s*\{"([^"]+)",\s*"((?:[^"\\\n]|\\.)*)"\}', re.M)
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def faces(src):
    """The faces the game asks for, read from its own table (family, package)."""
    text = (src / "text/faces.cpp").read_text(encoding="utf-8")
    found = re.findall(r'constexpr Face \w+\{"([^"]+)", "([^"]+)"\}', text)
    if not found:
        sys.exit("fonts.py: no faces found in text/faces.cpp")
    return found


def shown_characters(src):
    chars = set(ASCII)
    sources = [p for d in ("lang", "game/screens", "play/help", "play/away") for p in (src / d).rglob("*") if p.suffix in (".cpp", ".h")]
    for path in sources:
        for literal in STRING.findall(path.read_text(encoding="utf-8")):
            chars.update(c for c in literal if ord(c) >= 0x20)
    for path in (src / "frontends/web/shell").iterdir():
        chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    return chars


def screen_characters(src):
    """What the canvas draws in the design's faces: the screens' texts."""
    chars = set(ASCII)
    for path in (src / "lang").rglob("*.h"):
        for key, text in ENTRY.findall(path.read_text(encoding="utf-8")):
            if key.startswith("Form"):
                chars.update(c for c in text if ord(c) >= 0x20)
    for path in (p for p in (src / "game/screens").rglob("*") if p.suffix in (".cpp", ".h")):
        for literal in STRING.findall(path.read_text(encoding="utf-8")):
            chars.update(c for c in literal if ord(c) >= 0x20)
    return chars


def font_file(family):
    out = subprocess.run(["fc-match", "-f", "%{family}\n%{file}", family], capture_output=True, text=True, check=True)
    families, _, path = out.stdout.partition("\n")
    if family not in families.split(","):
        sys.exit(f"fonts.py: font {family} not installed (fc-match gave {families})")
    return pathlib.Path(path)


def file_stem(family):
    return family.lower().replace(" ", "")


def main():
    src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    shown, on_screens = shown_characters(src), screen_characters(src)
    listing = []
    for family, package in faces(src):
        need = ASCII if family in LATIN_ONLY else shown if family == PAGE_FACE else on_screens
        target = out / f"{file_stem(family)}.woff2"
        chars = out / f"{file_stem(family)}.txt"
        chars.write_text("".join(sorted(need)), encoding="utf-8")
        subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", str(font_file(family)),
                        f"--text-file={chars}", f"--output-file={target}", "--flavor=woff2",
                        "--no-hinting", "--desubroutinize"], check=True)
        chars.unlink()
        cmap = TTFont(target).getBestCmap()
        missing = sorted(c for c in need if ord(c) not in cmap and not c.isspace())
        if missing:
            sys.exit(f"fonts.py: {family} lacks characters the game shows: {''.join(missing)}")
        licence = out / f"{package}.LICENSE.txt"
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", licence)
        listing.append({"family": f"zappolo {family}", "file": target.name})
    (out / "fonts.json").write_text(json.dumps(listing, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
