#!/usr/bin/env python3
"""make bench's measurements, and docs/performance.md written from them.

usage: measure.py BUILD OUT   (BENCH_GAME_DISPLAY and BENCH_REF_DISPLAY name
two X sessions alike, each with a window manager; scripts/bench starts them)

Every live figure of the game stands beside the same figure of
bench-reference, a bare SDL2 program filling a window of the same size and
presenting it at 20 Hz, measured at the same time in an X session of its own
that gets the same input at the same moments: idle, keys at a player's rate,
or the mouse moving (inputs.py). Figures are medians: CPU and wake-ups of ten
one-second samples, start-up of ten starts.
"""
import atexit
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import inputs
import xtest

GAME_DISPLAY = os.environ.get("BENCH_GAME_DISPLAY", os.environ.get("DISPLAY", ""))
REF_DISPLAY = os.environ.get("BENCH_REF_DISPLAY", GAME_DISPLAY)
# Window scales, and "full" for full screen (the frame at the largest scale
# that fits, on black).
MODES = tuple(os.environ.get("BENCH_MODES", "1 3 6 full").split())
SAMPLES = 10  # one-second samples per screen
STARTS = 10

# Each screen's design name; its window's client size in pixels at scale 1
# and its caption come from the game itself (zappolo-sim --screens, which
# main() reads first).
DESIGN_NAMES = {"title": "Form4", "story": "Form1", "stage": "Form2", "result": "Form3"}
SIZES = {}
CAPTIONS = {}
# Game steps a second the frame gate allows on each screen: a step is the
# first firing of the screen's gated timer more than 50 ms after the last.
STEP_MS = {"title": None, "story": 60, "stage": 60, "result": 51}
# What each screen is measured with, in this order: None is no input. The
# stage is played first, so that the man still has lives left; standing
# still afterwards, he loses them, which leads to the result screen.
INPUTS = {"title": (None, "mouse"), "story": (None,), "stage": ("keys", None), "result": (None, "mouse")}
SCREENS = ("title", "story", "stage", "result")


def read_screens(build):
    out = subprocess.run([f"{build}/zappolo-sim", "--screens"], capture_output=True, text=True, check=True,
                         encoding="utf-8").stdout
    listed = {s["name"]: s for s in map(json.loads, out.splitlines())}
    for screen, name in DESIGN_NAMES.items():
        SIZES[screen] = (listed[name]["width"], listed[name]["height"])
        CAPTIONS[screen] = listed[name]["caption"]


def tasks(pid):
    return os.listdir(f"/proc/{pid}/task")


def cpu_ns(pid):
    """Nanoseconds on a CPU so far, all threads together."""
    total = 0
    for t in tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that just ended
    return total


def sleeps(pid):
    """Times any thread went to sleep so far: each one is a later wake-up."""
    total = 0
    for t in tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{t}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def peak_rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def sample(pids):
    """Per pid: medians of CPU % and wake-ups a second over SAMPLES seconds."""
    per = {p: ([], []) for p in pids}
    last = {p: (cpu_ns(p), sleeps(p), time.monotonic()) for p in pids}
    for _ in range(SAMPLES):
        time.sleep(1)
        for p in pids:
            c, s, t = cpu_ns(p), sleeps(p), time.monotonic()
            c0, s0, t0 = last[p]
            per[p][0].append((c - c0) / 1e9 / (t - t0) * 100)
            per[p][1].append((s - s0) / (t - t0))
            last[p] = (c, s, t)
    return {p: (statistics.median(cpu), statistics.median(wake)) for p, (cpu, wake) in per.items()}


def x_env(display):
    return dict(os.environ, DISPLAY=display)


def windows(pid, display):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                       capture_output=True, text=True, env=x_env(display))
    return r.stdout.split()


def caption(wid, display):
    r = subprocess.run(["xprop", "-id", wid, "_NET_WM_NAME"], capture_output=True, text=True, env=x_env(display))
    return r.stdout.split("=", 1)[1].strip().strip('"') if "=" in r.stdout else ""


def captions(pid, display):
    return [caption(w, display) for w in windows(pid, display)]


def wait_for(pred, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        v = pred()
        if v:
            return v
        time.sleep(0.02)
    raise RuntimeError(f"timed out waiting for {what}")


def window_captioned(pid, text, display=GAME_DISPLAY):
    try:
        return wait_for(lambda: next((w for w in windows(pid, display) if caption(w, display) == text), None), 60,
                        f"the window {text!r}")
    except RuntimeError as e:
        raise RuntimeError(f"{e}; the game shows {captions(pid, display)}") from None


def activate(wid, display):
    """Gives the window the focus, as a player would have it: a game left
    without it suspends itself, and keys go where the focus is."""
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], capture_output=True, env=x_env(display))


def client_box(wid, display):
    """The window's client area on its screen: x, y, width, height."""
    r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True, text=True,
                       env=x_env(display), check=True)
    g = dict(line.split("=", 1) for line in r.stdout.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def key(pid, screen, name):
    """Presses a key in the screen's window, which gets the focus first.
    Pressed and let go through the server's own keyboard: a key sent to the
    window would lose its release when the press closes the window, and the
    server would then hold the key down, repeating it into the next screens."""
    activate(window_captioned(pid, CAPTIONS[screen]), GAME_DISPLAY)
    d = xtest.Display(GAME_DISPLAY)
    d.tap(name)
    d.close()


def start(cmd, env=None):
    return subprocess.Popen(cmd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


# Where a run keeps its files: scripts/bench's X session folder, removed
# with the session, or a folder of this run's own (never a fixed name in the
# shared temporary folder, where anyone could have put a link).
SCRATCH = os.environ.get("X_SESSION_DIR")
if not SCRATCH:
    SCRATCH = tempfile.mkdtemp(prefix="zappolo-bench-")
    atexit.register(shutil.rmtree, SCRATCH, True)


def game_env(mode):
    # A settings folder of its own for every start: what one run keeps (a
    # scale, full screen) must not change the next.
    return dict(x_env(GAME_DISPLAY), ZAPPOLO_SCALE="3" if mode == "full" else mode,
                XDG_CONFIG_HOME=tempfile.mkdtemp(dir=SCRATCH))


def mode_args(mode):
    return ["--fullscreen"] if mode == "full" else []


def reference(build, screen, mode):
    w, h = SIZES[screen]
    scale = 1 if mode == "full" else int(mode)
    return start([f"{build}/bench-reference", str(w * scale), str(h * scale)] + mode_args(mode),
                 x_env(REF_DISPLAY))


def live_run(build, mode):
    """The game through all four screens in one mode, a reference beside each,
    each screen idle and with its input."""
    figures = {}
    errors = open(os.path.join(SCRATCH, f"game-{mode}.err"), "x")
    game = subprocess.Popen([f"{build}/zappolo"] + mode_args(mode), env=game_env(mode), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=errors)
    errors.close()
    try:
        window_captioned(game.pid, CAPTIONS["title"])

        def on_view(screen):
            # A figure is only worth writing down if it is of the screen named.
            if game.poll() is not None:
                raise RuntimeError(f"the game ended with status {game.returncode} while {screen} was measured")
            shown = captions(game.pid, GAME_DISPLAY)
            if shown != [CAPTIONS[screen]]:
                raise RuntimeError(f"the game left {screen} while it was measured: it shows {shown}")

        def measure(screen):
            ref = reference(build, screen, mode)
            try:
                ref_wid = wait_for(lambda: windows(ref.pid, REF_DISPLAY), 30, "the reference window")[0]
                activate(ref_wid, REF_DISPLAY)
                game_wid = window_captioned(game.pid, CAPTIONS[screen])
                activate(game_wid, GAME_DISPLAY)
                time.sleep(1)
                targets = [(GAME_DISPLAY, client_box(game_wid, GAME_DISPLAY)),
                           (REF_DISPLAY, client_box(ref_wid, REF_DISPLAY))]
                figures[screen] = {}
                for kind in INPUTS[screen]:
                    if kind:
                        with inputs.Playing(kind, targets):
                            time.sleep(0.5)
                            got = sample([game.pid, ref.pid])
                    else:
                        got = sample([game.pid, ref.pid])
                    on_view(screen)
                    figures[screen][kind or "idle"] = {"game": got[game.pid], "ref": got[ref.pid]}
                figures[screen]["ref_rss"] = peak_rss_kb(ref.pid)
            finally:
                stop(ref)

        time.sleep(1)
        measure("title")
        key(game.pid, "title", "space")  # the easy start
        window_captioned(game.pid, CAPTIONS["story"])
        measure("story")
        # On a slow machine the story can run to its end while it is measured:
        # skip only a story still on view.
        if CAPTIONS["story"] in captions(game.pid, GAME_DISPLAY):
            key(game.pid, "story", "space")  # Skip
        window_captioned(game.pid, CAPTIONS["stage"])
        time.sleep(1)  # past the opening scroll: enemies walk in
        measure("stage")
        window_captioned(game.pid, CAPTIONS["result"])  # he stood still and lost
        time.sleep(1)
        measure("result")
        figures["rss"] = peak_rss_kb(game.pid)
    finally:
        stop(game)
    return figures


def start_up_ms(cmd, env):
    """Exec to the first mapped window, median of STARTS starts."""
    times = []
    for _ in range(STARTS):
        t0 = time.monotonic()
        p = start(cmd, env)
        wait_for(lambda: windows(p.pid, env["DISPLAY"]), 30, "a first window")
        times.append((time.monotonic() - t0) * 1000)
        stop(p)
    return statistics.median(times)


def headless(build):
    r = subprocess.run([f"{build}/zappolo-bench", "--benchmark_filter=GatedTicks",
                        "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                        "--benchmark_format=json"], capture_output=True, text=True, check=True)
    out = {}
    for b in json.loads(r.stdout)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            out[b["run_name"].removeprefix("BM_GatedTicks").lower()] = b["items_per_second"]
    return out


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    sdl = subprocess.run(["sdl2-config", "--version"], capture_output=True, text=True).stdout.strip()
    return f"{model}, {os.cpu_count()} cores, Linux {platform.release()}, SDL {sdl or '?'}, Xvfb + openbox"


def ratio(a, b):
    return f"{a / b:.2f}×" if b else "–"


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def mode_name(mode):
    return "full screen" if mode == "full" else mode


def write(out, live, start_game, start_ref, ticks, seconds, loads):
    lines = [
        "# Performance",
        "",
        "Written by `make bench` (`scripts/bench`, `bench/measure.py`); do not edit by hand.",
        f"Machine: {machine()}. Measured {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())} "
        f"in {seconds:.0f} s; load average (1, 5, 15 min) {loads[0]} at the start, {loads[1]} at the end.",
        "",
        "Every live figure stands beside the same figure of `bench-reference` (`bench/reference.cpp`), a bare",
        "SDL2 program that fills a window of the same size through its window surface and presents it at",
        "20 Hz, waking for nothing else. The two run at the same time, each in an X session of its own (Xvfb",
        f"with openbox, {os.environ.get('BENCH_SCREEN', '?')}), and get the same input at the same moments,",
        "sent through each server's own keyboard and pointer (`bench/inputs.py`) to the window on view:",
        "",
        "- idle: no input;",
        f"- {inputs.KINDS['keys']}, in turn (on the stage);",
        f"- {inputs.KINDS['mouse']}, along the middle of the window (on the title and the result screen).",
        "",
        "CPU is the share of one core, from the kernel's per-thread run time; wake-ups are the times any",
        f"thread went to sleep (voluntary context switches). Both are medians of {SAMPLES} one-second samples,",
        "and each ratio is of the two medians of one run. A game step is a gated tick: about every 60 ms on",
        "the story and the stage, 51 ms on the result screen; the title has none. In full screen the frame is",
        "drawn at the largest integer scale that fits, centred on black; the reference fills the whole screen.",
        "",
        "## Live: CPU and wake-ups",
        "",
        "| scale | screen | input | CPU game / reference | ratio | wake-ups/s game / reference | ratio | wake-ups per step |",
        "|---|---|---|---|---|---|---|---|",
    ]
    for mode in MODES:
        for screen in SCREENS:
            for kind in INPUTS[screen]:
                f = live[mode][screen][kind or "idle"]
                (gc, gw), (rc, rw) = f["game"], f["ref"]
                per_step = f"{gw * STEP_MS[screen] / 1000:.2f}" if STEP_MS[screen] else "–"
                lines.append(f"| {mode_name(mode)} | {screen} | {kind or 'idle'} | {gc:.2f} % / {rc:.2f} % | "
                             f"{ratio(gc, rc)} | {gw:.1f} / {rw:.1f} | {ratio(gw, rw)} | {per_step} |")
    lines += [
        "",
        "## Start-up and memory",
        "",
        f"Exec to the first mapped window, median of {STARTS} starts at scale 3: game {start_game:.0f} ms, "
        f"reference {start_ref:.0f} ms ({ratio(start_game, start_ref)}).",
        "",
        "The game's peak comes with its largest window, so it stands beside the reference's peak with a",
        "window of that size (the largest of the four screens' references).",
        "",
        "| scale | peak RSS game | peak RSS reference, largest window | ratio |",
        "|---|---|---|---|",
    ]
    for mode in MODES:
        g = live[mode]["rss"]
        r = max(live[mode][screen]["ref_rss"] for screen in SCREENS)
        lines.append(f"| {mode_name(mode)} | {g / 1024:.1f} MB | {r / 1024:.1f} MB | {ratio(g, r)} |")
    lines += [
        "",
        "## Headless: gated ticks a second",
        "",
        "`zappolo-bench` (`tools/bench/main.cpp`), nothing drawn, median of 5 repetitions:",
        "",
        "| screen | gated ticks/s |",
        "|---|---|",
        f"| stage, hard game, the man hidden in a stall | {ticks.get('stage', 0):,.0f} |",
        f"| story | {ticks.get('story', 0):,.0f} |",
        f"| result, pulsing | {ticks.get('result', 0):,.0f} |",
        "",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    build, out = sys.argv[1], sys.argv[2]
    read_screens(build)
    t0 = time.monotonic()
    load_at_start = load_average()
    ticks = headless(build)
    print("headless:", {k: round(v) for k, v in ticks.items()}, flush=True)
    start_game = start_up_ms([f"{build}/zappolo"], game_env("3"))
    start_ref = start_up_ms([f"{build}/bench-reference", str(SIZES["title"][0] * 3), str(SIZES["title"][1] * 3)],
                            x_env(GAME_DISPLAY))
    print(f"start-up: game {start_game:.0f} ms, reference {start_ref:.0f} ms", flush=True)
    live = {}
    for mode in MODES:
        live[mode] = live_run(build, mode)
        print(f"{mode}:", json.dumps(live[mode]), flush=True)
    write(out, live, start_game, start_ref, ticks, time.monotonic() - t0, (load_at_start, load_average()))
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
