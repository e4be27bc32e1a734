#!/usr/bin/env python3
"""A bad environment, for the runner and the live game (on SDL's offscreen
driver, so no display is needed): a font missing, a recording that is a
directory, a FIFO, an endless device, too large, missing or malformed,
settings that cannot be read, far too large or flooded with bad lines;
what they held shown back escaped and cut short. Each
row gives the exact status and standard error; nothing may hang or crash.
(No display, shots and standard output have their own tests: e2e/no_display,
scripts/runner_edges.)

Usage: bad_environment.py ZAPPOLO_SIM ZAPPOLO
"""
import os
import pathlib
import subprocess
import sys
import tempfile

SIM, GAME = sys.argv[1], sys.argv[2]
STILL_PLAYING = "still playing"


def run(exe, args, env=None, stdin="", keeps_running=False):
    """(status, stderr); a game expected to keep playing is stopped after 3 s."""
    full_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    full_env.update({"SDL_VIDEODRIVER": "offscreen", **(env or {})})
    try:
        r = subprocess.run([exe, *args], input=stdin, capture_output=True, text=True, env=full_env,
                           timeout=3 if keeps_running else 30)
        return r.returncode, r.stderr
    except subprocess.TimeoutExpired as e:
        err = e.stderr.decode() if isinstance(e.stderr, bytes) else (e.stderr or "")
        return (STILL_PLAYING if keeps_running else "hung"), err


def main():
    tmp = pathlib.Path(tempfile.mkdtemp(prefix="zappolo-env-"))
    (tmp / "fonts").mkdir()
    no_fonts = tmp / "no-fonts.conf"
    no_fonts.write_text(f'<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                        f'<fontconfig><dir>{tmp}/fonts</dir><cachedir>{tmp}/cache</cachedir></fontconfig>\n')
    fifo = tmp / "fifo"
    os.mkfifo(fifo)
    bad = tmp / "bad.rec"
    bad.write_text("not a recording\n")
    home = tmp / "home"  # settings.ini is a directory there
    (home / "zappolo" / "settings.ini").mkdir(parents=True)
    odd = tmp / "odd"  # settings.ini with lines the game cannot take
    (odd / "zappolo").mkdir(parents=True)
    (odd / "zappolo" / "settings.ini").write_text("scale = banana\nfullscreen\n")
    big = tmp / "big.rec"  # over the recordings' size cap, sparse
    with open(big, "wb") as f:
        f.truncate((256 << 20) + 1)
    flood = tmp / "flood"  # settings of twenty million bad lines
    (flood / "zappolo").mkdir(parents=True)
    with open(flood / "zappolo" / "settings.ini", "wb") as f:
        f.write(b"x\n" * 20_000_000)
    many = tmp / "many"  # a thousand bad lines, within the size cap
    (many / "zappolo").mkdir(parents=True)
    (many / "zappolo" / "settings.ini").write_text("scale = 2\n" + "x\n" * 1000)
    many_said = "".join(f"zappolo: {many}/zappolo/settings.ini: line {n}: expected name = value (ignored)\n"
                        for n in range(2, 7))
    many_said += f"zappolo: {many}/zappolo/settings.ini: 995 more lines that cannot be read (ignored)\n"
    escapes = tmp / "escapes"  # a settings line that would retitle and recolour a terminal
    (escapes / "zappolo").mkdir(parents=True)
    (escapes / "zappolo" / "settings.ini").write_bytes(b"\x1b]0;pwned\x07\x1b[31m = 1\n" + b"a" * 300 + b" = 1\n")
    long_name = '"' + "a" * 199 + f"… ({300 + 2} bytes)"
    word = tmp / "word.rec"  # a bad word of a thousand bytes
    word.write_bytes(b"x" * 1000 + b"\n")
    huge_word = tmp / "huge-word.rec"  # ... and one of 100 MB
    huge_word.write_bytes(b"x" * 100_000_000 + b"\n")
    font = "font IPAMincho not found: install the Debian package fonts-ipafont-mincho"

    rows = [
        ("sim: a shot with no fonts", SIM, [], {"FONTCONFIG_FILE": str(no_fonts)}, f"shot {tmp}/s.png\n",
         False, 2, f"error: line 1: shot: {font}\n"),
        ("sim: replay a directory", SIM, ["--replay", str(tmp)], None, "", False, 2,
         f"error: cannot read {tmp}: Is a directory\n"),
        ("sim: replay a missing file", SIM, ["--replay", f"{tmp}/none.rec"], None, "", False, 2,
         f"error: cannot read {tmp}/none.rec: No such file or directory\n"),
        ("sim: replay a malformed file", SIM, ["--replay", str(bad)], None, "", False, 2,
         "error: line 1: unknown line not\n"),
        ("sim: replay an endless device", SIM, ["--replay", "/dev/zero"], None, "", False, 2,
         "error: cannot read /dev/zero: it is not a regular file\n"),
        ("sim: replay a FIFO", SIM, ["--replay", str(fifo)], None, "", False, 2,
         f"error: cannot read {fifo}: it is not a regular file\n"),
        ("sim: replay a file over 256 MiB", SIM, ["--replay", str(big)], None, "", False, 2,
         f"error: cannot read {big}: larger than 268435456 bytes\n"),
        ("sim: a long bad word", SIM, ["--replay", str(word)], None, "", False, 2,
         f"error: line 1: unknown line {'x' * 200}… (1000 bytes)\n"),
        ("sim: a bad word of 100 MB", SIM, ["--replay", str(huge_word)], None, "", False, 2,
         "error: line 1: longer than 4096 bytes\n"),
        ("sim: record into a directory", SIM, ["--record", str(tmp)], None, "dump\n", False, 2,
         f"error: cannot write {tmp}: it is a directory\n"),
        ("sim: record into a FIFO", SIM, ["--record", str(fifo)], None, "dump\n", False, 2,
         f"error: cannot write {fifo}: it is not a regular file\n"),
        ("sim: record into a missing folder", SIM, ["--record", f"{tmp}/none/x.rec"], None, "dump\n", False, 2,
         f"error: cannot write {tmp}/none/x.rec: No such file or directory\n"),
        ("game: no fonts", GAME, [], {"FONTCONFIG_FILE": str(no_fonts)}, "", False, 1, f"zappolo: {font}\n"),
        ("game: replay a directory", GAME, ["--replay", str(tmp)], None, "", False, 2,
         f"zappolo: cannot read the recording {tmp}: Is a directory\n"),
        ("game: replay a missing file", GAME, ["--replay", f"{tmp}/none.rec"], None, "", False, 2,
         f"zappolo: cannot read the recording {tmp}/none.rec: No such file or directory\n"),
        ("game: replay an endless device", GAME, ["--replay", "/dev/zero"], None, "", False, 2,
         "zappolo: cannot read the recording /dev/zero: it is not a regular file\n"),
        ("game: replay a FIFO", GAME, ["--replay", str(fifo)], None, "", False, 2,
         f"zappolo: cannot read the recording {fifo}: it is not a regular file\n"),
        ("game: a long bad word", GAME, ["--replay", str(word)], None, "", False, 2,
         f"error: line 1: unknown line {'x' * 200}… (1000 bytes)\n"),
        ("game: record into a folder with escapes in its name", GAME, ["--record", f"{tmp}/\x1b[2J/x.rec"], None, "",
         False, 1, f"zappolo: cannot write the recording {tmp}/\\x1B[2J/x.rec: No such file or directory\n"),
        ("game: record into a directory", GAME, ["--record", str(tmp)], None, "", False, 1,
         f"zappolo: cannot write the recording {tmp}: it is a directory\n"),
        ("game: record into a FIFO", GAME, ["--record", str(fifo)], None, "", False, 1,
         f"zappolo: cannot write the recording {fifo}: it is not a regular file\n"),
        ("game: settings that are a directory", GAME, [], {"XDG_CONFIG_HOME": str(home)}, "", True, STILL_PLAYING,
         f"zappolo: cannot read the settings {home}/zappolo/settings.ini: it is a directory (ignored)\n"),
        ("game: malformed settings", GAME, [], {"XDG_CONFIG_HOME": str(odd)}, "", True, STILL_PLAYING,
         f"zappolo: {odd}/zappolo/settings.ini: line 1: scale must be auto or a whole number from 1 to 16 "
         f"(ignored)\nzappolo: {odd}/zappolo/settings.ini: line 2: expected name = value (ignored)\n"),
        ("game: settings of twenty million bad lines", GAME, [], {"XDG_CONFIG_HOME": str(flood)}, "", True,
         STILL_PLAYING, f"zappolo: cannot read the settings {flood}/zappolo/settings.ini: larger than 65536 bytes "
         f"(ignored)\n"),
        ("game: settings of a thousand bad lines", GAME, [], {"XDG_CONFIG_HOME": str(many)}, "", True,
         STILL_PLAYING, many_said),
        ("game: settings with terminal escapes and a long name", GAME, [], {"XDG_CONFIG_HOME": str(escapes)}, "",
         True, STILL_PLAYING,
         f'zappolo: {escapes}/zappolo/settings.ini: line 1: unknown setting "\\x1B]0;pwned\\x07\\x1B[31m" '
         f"(ignored)\nzappolo: {escapes}/zappolo/settings.ini: line 2: unknown setting {long_name} (ignored)\n"),
    ]
    failures = []
    for name, exe, args, env, stdin, keeps, status, stderr in rows:
        got = run(exe, args, env, stdin, keeps)
        if got != (status, stderr):
            failures.append(f"{name}: got {got!r}, expected {(status, stderr)!r}")
    if failures:
        print("bad environment: FAILED")
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print(f"bad environment: ok ({len(rows)} cases)")


if __name__ == "__main__":
    main()
