#!/usr/bin/env python3
"""How the live game ends (on SDL's offscreen driver, no display needed):
asked by SIGTERM, SIGINT, SIGHUP or SIGPIPE it ends by itself (status 0, not
the 128 + N its watchdog gives a game that did not end in time) with its
recording closed by the end line; a recordings folder it cannot use is said
once at the start; a full disk (a small tmpfs, mounted here as root) is said
once when it happens, and never again at the end; both in Japanese, the
game's own language, and with --lang en in English. Each case prints what it
saw; any that fails makes the test fail.

Usage: quitting.py ZAPPOLO ZAPPOLO_SIM
"""
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GAME, SIM = sys.argv[1], sys.argv[2]


def start(tmp, args, env=None):
    full_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    full_env.update({"SDL_VIDEODRIVER": "offscreen", "XDG_CONFIG_HOME": str(tmp / "config"),
                     "XDG_STATE_HOME": str(tmp / "state"), "XDG_DATA_HOME": str(tmp / "data"), **(env or {})})
    # No first start: that opens the help window and writes the settings
    # (tests/e2e/first_start.sh plays it), which is not what is tested here.
    settings = pathlib.Path(full_env["XDG_CONFIG_HOME"]) / "zappolo" / "settings.ini"
    if not settings.exists():
        settings.parent.mkdir(parents=True, exist_ok=True)
        settings.write_text("# the tests: not a first start\n")
    err = open(tmp / "stderr", "w+")
    return subprocess.Popen([GAME, *args], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err,
                            env=full_env), err


def wait_for(what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if what():
            return True
        time.sleep(0.02)
    return False


def said(err):
    err.seek(0)
    return err.read()


def stop(game, sig):
    """(status, seconds) once `sig` is sent; a game still there after 5 s is killed."""
    sent = time.monotonic()
    game.send_signal(sig)
    try:
        game.wait(5)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
        return "still running after 5 s", 5.0
    return game.returncode, time.monotonic() - sent


def check_signals(tmp):
    failures = []
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGPIPE):
        rec = tmp / f"{sig.name}.rec"
        game, err = start(tmp, ["--record", str(rec)])
        if not wait_for(lambda: rec.exists() and re.search(r"^\d+ start$", rec.read_text(), re.M)):
            failures.append(f"{sig.name}: the game did not start")
            game.kill()
            game.wait()
            err.close()
            continue
        status, seconds = stop(game, sig)
        last = rec.read_text().splitlines()[-1]
        replay = subprocess.run([SIM, "--replay", str(rec)], capture_output=True, text=True)
        print(f"{sig.name}: status {status} after {seconds:.3f} s, last line {last!r}, "
              f"replay status {replay.returncode}")
        if status != 0 or " end " not in last or replay.returncode != 0:
            failures.append(f"{sig.name}: status {status} after {seconds:.3f} s, last line {last!r}, "
                            f"replay {replay.returncode} {replay.stderr.strip()!r}, said {said(err)!r}")
        err.close()
    return failures


def check_said_once(name, tmp, args, want_line, want_status, env=None):
    """The game says `want_line` once while it plays, and nothing more when it ends."""
    game, err = start(tmp, args, env)
    seen = wait_for(lambda: want_line in said(err))
    time.sleep(0.5)
    while_playing = said(err)
    status, seconds = stop(game, signal.SIGTERM)
    at_end = said(err)
    err.close()
    print(f"{name}: said {while_playing!r} while playing; status {status} after {seconds:.3f} s")
    if not seen or while_playing != want_line or at_end != want_line or status != want_status:
        return [f"{name}: said {while_playing!r} while playing, {at_end!r} in all, status {status} "
                f"after {seconds:.3f} s; expected {want_line!r} once and status {want_status}"]
    return []


def check_unusable_folder(tmp):
    (tmp / "config" / "zappolo").mkdir(parents=True, exist_ok=True)
    (tmp / "config" / "zappolo" / "settings.ini").write_text("record_games = true\n")
    blocker = tmp / "blocker"
    blocker.write_text("a file where the state folder should be\n")
    folder = blocker / "zappolo" / "recordings"
    failures = []
    for args, line in (([], f"zappolo: このゲームは記録されません: {folder} を作れません: Not a directory\n"),
                       (["--lang", "en"], f"zappolo: this game is not recorded: cannot make {folder}: Not a directory\n")):
        failures += check_said_once(f"recordings folder unusable {args}", tmp, args, line, 0,
                                    {"XDG_STATE_HOME": str(blocker)})
    (tmp / "config" / "zappolo" / "settings.ini").unlink()
    return failures


def check_full_disk(tmp):
    if os.geteuid() != 0:
        print("full disk: skipped (mounting a small tmpfs needs root; CI runs as root)")
        return []
    disk = tmp / "disk"
    disk.mkdir()
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", str(disk)], capture_output=True,
                             text=True)
    if mounted.returncode != 0:
        return [f"full disk: cannot mount a tmpfs: {mounted.stderr.strip()}"]
    try:
        rec = disk / "game.rec"
        rec.touch()
        filler = os.open(disk / "filler", os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(filler, b"\0" * 4096) > 0:
                pass
        except OSError:
            pass
        os.close(filler)
        failures = []
        for args, line in (([], f"zappolo: 記録 {rec} はここで途切れます: No space left on device"
                                f"（ゲームは記録なしで続きます）\n"),
                           (["--lang", "en"], f"zappolo: the recording {rec} stops here: No space left on device "
                                              f"(the game goes on unrecorded)\n")):
            failures += check_said_once(f"full disk {args}", tmp, ["--record", str(rec), *args], line, 1)
        return failures
    finally:
        subprocess.run(["umount", str(disk)])


def main():
    tmp = pathlib.Path(tempfile.mkdtemp(prefix="zappolo-quit-"))
    try:
        failures = check_signals(tmp) + check_unusable_folder(tmp) + check_full_disk(tmp)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if failures:
        print("quitting: FAILED")
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print("quitting: ok")


if __name__ == "__main__":
    main()
