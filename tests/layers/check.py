#!/usr/bin/env python3
"""The layers hold: each folder of the game's code includes only what its
layer may use, and only os/ includes a header of the operating system, the
window system or the font service.

Usage: check.py SOURCE_DIR. Prints each include that breaks a rule, and
exits 1 when any does."""
import pathlib
import re
import sys

# Every folder of the game's code (the tests, tools and fuzz targets are the
# developers' own and run where they are built).
CODE = ["forms", "game", "render", "play", "text", "os", "frontends"]

SYSTEM = (r"<(X11/|unistd\.h|fcntl\.h|sys/|malloc\.h|fontconfig/|strings\.h|pwd\.h|dirent\.h|"
          r"signal\.h|poll\.h|dlfcn\.h|pthread\.h|termios\.h|windows\.h|shlobj\.h|io\.h)")
ABOVE_FORMS = r'"(game|render|play|text|frontends|os)/'

# (folders, what their files may not include, why)
RULES = [
    ([f for f in CODE if f != "os"], SYSTEM, "operating-system calls go through os/"),
    (["forms"], ABOVE_FORMS + r"|<SDL", "the forms layer knows nothing above it"),
    (["game"], r'"(render|play|text|frontends|os)/|<SDL', "the game knows the forms layer alone"),
    (["render"], r'"(game|play|text|frontends|os)/|<SDL', "the renderer draws forms and knows no game"),
    (["play"], r'"(text|frontends)/|<SDL|<emscripten', "what the front ends share uses none of their libraries"),
    (["text"], r'"(game|play|frontends)/', "text serves the renderer"),
    (["os"], r'"(forms|game|render|play|text|frontends)/|<SDL|<emscripten', "os/ serves every layer and knows none"),
    (["frontends/sim"], r"<SDL|<emscripten|\"frontends/(desktop|web)/", "the runner opens no window"),
    (["frontends/desktop"], r"<emscripten|\"frontends/(web|sim)/", "a front end stands on its own"),
    (["frontends/web"], r"<SDL|\"frontends/(desktop|sim)/", "a front end stands on its own"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"]+[>"])', re.M)


def main():
    root = pathlib.Path(sys.argv[1])
    broken = 0
    checked = 0
    for folders, forbidden, why in RULES:
        pattern = re.compile(forbidden)
        for folder in folders:
            for path in sorted((root / folder).rglob("*")):
                if path.suffix not in (".cpp", ".h"):
                    continue
                checked += 1
                for m in INCLUDE.finditer(path.read_text(encoding="utf-8")):
                    if pattern.match(m.group(1)):
                        print(f"{path.relative_to(root)}: #include {m.group(1)}: {why}")
                        broken += 1
    if checked == 0:
        sys.exit(f"no source files under {root}")
    print(f"{checked} file checks, {broken} includes across the layers")
    sys.exit(1 if broken else 0)


main()
