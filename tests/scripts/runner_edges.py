#!/usr/bin/env python3
"""The runner's edges: malformed input, paths it must refuse and output it
cannot write, each a row with the exact status and standard error expected.

Usage: runner_edges.py ZAPPOLO_SIM
"""
import os
import pathlib
import signal
import subprocess
import sys
import tempfile

SIM = sys.argv[1]


def run(args=(), stdin=b"", stdout=subprocess.DEVNULL, ignore_sigpipe=False):
    """Runs the sim; returns (status, stderr text)."""
    def child():
        if ignore_sigpipe:
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)
    try:
        run = subprocess.run([SIM, *args], input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                             preexec_fn=child, timeout=20)
    except subprocess.TimeoutExpired:
        return None, "hung"
    return run.returncode, run.stderr.decode("utf-8", "replace")


def main():
    tmp = pathlib.Path(tempfile.mkdtemp(prefix="zappolo-edges-"))
    fifo = tmp / "fifo"
    os.mkfifo(fifo)
    target = tmp / "target.png"
    target.write_bytes(b"keep me")
    link = tmp / "link.png"
    link.symlink_to(target)
    plain = tmp / "plain"
    plain.write_text("")
    long_ok = b"#" + b"x" * 65535 + b"\n"

    # name, args, stdin, status, exact standard error
    rows = [
        ("NUL in a command", [], b"dump\0\n", 2, "error: line 1: dump\\x00: unknown command\n"),
        ("NUL in a number", [], b"key 32\0junk\n", 2, "error: line 1: key: malformed key code 32\\x00junk\n"),
        ("escape sequence", [], b"wait 1\nkey \x1b[31m\n", 2,
         "error: line 2: key: malformed key code \\x1B[31m\n"),
        ("C1 control", [], "key \u009b1m\n".encode(), 2, "error: line 1: key: malformed key code \\xC2\\x9B1m\n"),
        ("not UTF-8", [], b"key \xff\xfe\n", 2, "error: line 1: key: malformed key code \\xFF\\xFE\n"),
        ("backslash", [], b"key \\x41\n", 2, "error: line 1: key: malformed key code \\\\x41\n"),
        ("Japanese kept", [], "click 楽\n".encode(), 2, "error: line 1: click: unknown control 楽\n"),
        ("line at the cap", [], long_ok + b"wait 1\n", 0, ""),
        ("line over the cap", [], b"#" + b"x" * 65536 + b"\n", 2, "error: line 1: longer than 65536 bytes\n"),
        ("runaway line", [], b"dump\n" + b"x" * 50_000_000, 2, "error: line 2: longer than 65536 bytes\n"),
        ("scale 0", [], f"shot {tmp}/s.png 0\n".encode(), 2, "error: line 1: shot: malformed scale 0\n"),
        ("scale 17", [], f"shot {tmp}/s.png 17\n".encode(), 2, "error: line 1: shot: malformed scale 17\n"),
        ("scale word", [], f"shot {tmp}/s.png x2\n".encode(), 2, "error: line 1: shot: malformed scale x2\n"),
        ("shot path with NUL", [], f"shot {tmp}/a\0b.png\n".encode(), 2,
         f"error: line 1: shot: cannot write {tmp}/a\\x00b.png: the path holds a NUL byte\n"),
        ("shot to a directory", [], f"shot {tmp}\n".encode(), 2,
         f"error: line 1: shot: cannot write {tmp}: it is a directory\n"),
        ("shot to a FIFO", [], f"shot {fifo}\n".encode(), 2,
         f"error: line 1: shot: cannot write {fifo}: it is not a regular file\n"),
        ("shot through a symlink", [], f"shot {link}\n".encode(), 2,
         f"error: line 1: shot: cannot write {link}: it is a symbolic link\n"),
        ("shot to /dev/stdout", [], b"shot /dev/stdout\n", 2,
         "error: line 1: shot: cannot write /dev/stdout: it is a symbolic link\n"),
        ("shot to a device", [], b"shot /dev/null\n", 2,
         "error: line 1: shot: cannot write /dev/null: it is not a regular file\n"),
        ("shot under a file", [], f"shot {plain}/s.png\n".encode(), 2,
         f"error: line 1: shot: cannot write {plain}/s.png: Not a directory\n"),
        ("shot to a missing folder", [], f"shot {tmp}/none/s.png\n".encode(), 2,
         f"error: line 1: shot: cannot write {tmp}/none/s.png: No such file or directory\n"),
        ("script is a directory", [str(tmp)], b"", 2, f"error: cannot read {tmp}: Is a directory\n"),
        ("script is missing", [f"{tmp}/none.sim"], b"", 2,
         f"error: cannot open {tmp}/none.sim: No such file or directory\n"),
        ("script name with an escape", [f"{tmp}/\x1b[2J.sim"], b"", 2,
         f"error: cannot open {tmp}/\\x1B[2J.sim: No such file or directory\n"),
    ]
    if os.geteuid() != 0:  # root writes through any permission bits
        locked = tmp / "locked"
        locked.mkdir(mode=0o500)
        rows.append(("shot to an unwritable folder", [], f"shot {locked}/s.png\n".encode(), 2,
                     f"error: line 1: shot: cannot write {locked}/s.png: Permission denied\n"))

    failures = []

    def check(name, got, want):
        if got != want:
            failures.append(f"{name}: got {got!r}, expected {want!r}")

    for name, args, stdin, status, stderr in rows:
        check(name, run(args, stdin), (status, stderr))
    check("symlink target untouched", target.read_bytes(), b"keep me")
    check("no file at the shorter name", (tmp / "a").exists(), False)

    # Standard output that cannot take the dumps: status 1, one line.
    full = open("/dev/full", "wb")
    check("dump to a full disk", run(stdin=b"dump\n", stdout=full),
          (1, "error: cannot write standard output: No space left on device\n"))
    check("catalogue to a full disk", run(["--assets"], stdout=full),
          (1, "error: cannot write standard output: No space left on device\n"))
    check("no dump, nothing lost", run(stdin=b"wait 5\n", stdout=full), (0, ""))
    reader, writer = os.pipe()
    os.close(reader)
    check("reader gone, SIGPIPE ignored", run(stdin=b"wait 1\ndump\n", stdout=writer, ignore_sigpipe=True),
          (1, "error: cannot write standard output: Broken pipe\n"))
    check("reader gone, SIGPIPE default", run(stdin=b"dump\n", stdout=writer), (-signal.SIGPIPE, ""))
    os.close(writer)
    closed = subprocess.run(["sh", "-c", 'printf "dump\\n" | "$0" >&-', SIM], capture_output=True, timeout=30)
    check("standard output closed", (closed.returncode, closed.stderr.decode()),
          (1, "error: cannot write standard output: Bad file descriptor\n"))

    if failures:
        print("runner edges: FAILED")
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print(f"runner edges: ok ({len(rows) + 8} cases)")


if __name__ == "__main__":
    main()
