#!/usr/bin/env python3
"""make bench's measurements, and docs/performance.md written from them.

usage: measure.py BUILD OUT   (run inside an X session: DISPLAY set, a window
manager running; scripts/bench starts one)

Every live figure of the game stands beside the same figure of
bench-reference, a bare SDL2 program presenting a frame of the same size at
20 Hz, measured at the same time in the same X session. Figures are medians:
CPU and wake-ups of ten one-second samples, start-up of ten starts.
"""
import json
import os
import platform
import statistics
import subprocess
import sys
import tempfile
import time

SCALES = tuple(int(s) for s in os.environ.get("BENCH_SCALES", "1 3 6").split())
SAMPLES = 10  # one-second samples per screen
STARTS = 10

# Client sizes in pixels at scale 1 (twips / 15) of each screen's window.
SIZES = {"title": (312, 231), "story": (309, 234), "stage": (279, 175), "result": (312, 224)}
CAPTIONS = {"title": "ZAPPOLO!", "story": "story", "stage": "ZAPPOLO", "result": "エンガチョ（死語）扱い"}
# Game steps a second the frame gate allows on each screen: a step is the
# first firing of the screen's gated timer more than 50 ms after the last.
STEP_MS = {"title": None, "story": 60, "stage": 60, "result": 51}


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


def windows(pid):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                       capture_output=True, text=True)
    return r.stdout.split()


def caption(wid):
    r = subprocess.run(["xprop", "-id", wid, "_NET_WM_NAME"], capture_output=True, text=True)
    return r.stdout.split("=", 1)[1].strip().strip('"') if "=" in r.stdout else ""


def wait_for(pred, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        v = pred()
        if v:
            return v
        time.sleep(0.02)
    raise RuntimeError(f"timed out waiting for {what}")


def window_captioned(pid, text):
    try:
        return wait_for(lambda: next((w for w in windows(pid) if caption(w) == text), None), 60,
                        f"the window {text!r}")
    except RuntimeError as e:
        seen = [caption(w) for w in windows(pid)]
        raise RuntimeError(f"{e}; the game shows {seen}") from None


def focus(pid, screen):
    wid = window_captioned(pid, CAPTIONS[screen])
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], capture_output=True)
    return wid


def key(pid, screen, name):
    """Presses a key in the screen's window, which has the focus. Pressed and
    let go through the server's own keyboard: a key sent to the window would
    lose its release when the press closes the window, and the server would
    then hold the key down, repeating it into the next screens."""
    focus(pid, screen)
    subprocess.run(["xdotool", "key", name], capture_output=True)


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


def game_env(scale):
    # A settings folder of its own for every start: what one run keeps (a
    # scale, full screen) must not change the next.
    return dict(os.environ, ZAPPOLO_SCALE=str(scale), XDG_CONFIG_HOME=tempfile.mkdtemp(dir=os.environ.get("X_SESSION_DIR")))


def reference(build, screen, scale):
    w, h = SIZES[screen]
    return start([f"{build}/bench-reference", str(w * scale), str(h * scale)])


def live_run(build, scale):
    """The game through all four screens at one scale, a reference beside each."""
    figures = {}
    game = subprocess.Popen([f"{build}/zappolo"], env=game_env(scale), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(tempfile.gettempdir(), f"zappolo-bench-game{scale}.err"), "w"))
    try:
        window_captioned(game.pid, CAPTIONS["title"])

        def measure(screen):
            ref = reference(build, screen, scale)
            wait_for(lambda: windows(ref.pid), 30, "the reference window")
            # The new window took the focus, and a game left without it
            # suspends itself: hand the focus back, as a player would have it.
            focus(game.pid, screen)
            time.sleep(1)
            got = sample([game.pid, ref.pid])
            # A figure is only worth writing down if it is of the screen named.
            if game.poll() is not None:
                raise RuntimeError(f"the game ended with status {game.returncode} while {screen} was measured")
            shown = [caption(w) for w in windows(game.pid)]
            if shown != [CAPTIONS[screen]]:
                raise RuntimeError(f"the game left {screen} while it was measured: it shows {shown}")
            figures[screen] = {"game": got[game.pid], "ref": got[ref.pid], "ref_rss": peak_rss_kb(ref.pid)}
            stop(ref)

        time.sleep(1)
        measure("title")
        key(game.pid, "title", "space")  # the easy start
        window_captioned(game.pid, CAPTIONS["story"])
        measure("story")
        # On a slow machine the story can run to its end while it is measured:
        # skip only a story still on view.
        if any(caption(w) == CAPTIONS["story"] for w in windows(game.pid)):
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


def start_up_ms(cmd, env=None):
    """Exec to the first mapped window, median of STARTS starts."""
    times = []
    for _ in range(STARTS):
        t0 = time.monotonic()
        p = start(cmd, env)
        wait_for(lambda: windows(p.pid), 30, "a first window")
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


def write(out, live, start_game, start_ref, ticks, seconds):
    lines = [
        "# Performance",
        "",
        "Written by `make bench` (`scripts/bench`, `bench/measure.py`); do not edit by hand.",
        f"Machine: {machine()}. Measured {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())} "
        f"in {seconds:.0f} s.",
        "",
        "Every live figure stands beside the same figure of `bench-reference` (`bench/reference.cpp`), a bare",
        "SDL2 program that presents a frame of the same window size at 20 Hz through the window surface,",
        "run at the same time in the same X session (Xvfb with openbox). CPU is the share of one core, from",
        "the kernel's per-thread run time; wake-ups are the times any thread went to sleep (voluntary context",
        f"switches). Both are medians of {SAMPLES} one-second samples. A game step is a gated tick: about",
        "every 60 ms on the story and the stage, 51 ms on the result screen; the title has none.",
        "",
        "## Live: CPU and wake-ups",
        "",
        "| scale | screen | CPU game / reference | ratio | wake-ups/s game / reference | wake-ups per step |",
        "|---|---|---|---|---|---|",
    ]
    for scale in SCALES:
        for screen in ("title", "story", "stage", "result"):
            f = live[scale][screen]
            (gc, gw), (rc, rw) = f["game"], f["ref"]
            per_step = f"{gw * STEP_MS[screen] / 1000:.2f}" if STEP_MS[screen] else "–"
            lines.append(f"| {scale} | {screen} | {gc:.2f} % / {rc:.2f} % | {ratio(gc, rc)} | "
                         f"{gw:.1f} / {rw:.1f} | {per_step} |")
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
    for scale in SCALES:
        g = live[scale]["rss"]
        r = max(live[scale][screen]["ref_rss"] for screen in SIZES)
        lines.append(f"| {scale} | {g / 1024:.1f} MB | {r / 1024:.1f} MB | {ratio(g, r)} |")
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
    t0 = time.monotonic()
    ticks = headless(build)
    print("headless:", {k: round(v) for k, v in ticks.items()}, flush=True)
    start_game = start_up_ms([f"{build}/zappolo"], game_env(3))
    start_ref = start_up_ms([f"{build}/bench-reference", str(SIZES["title"][0] * 3), str(SIZES["title"][1] * 3)])
    print(f"start-up: game {start_game:.0f} ms, reference {start_ref:.0f} ms", flush=True)
    live = {}
    for scale in SCALES:
        live[scale] = live_run(build, scale)
        print(f"scale {scale}:", json.dumps(live[scale]), flush=True)
    write(out, live, start_game, start_ref, ticks, time.monotonic() - t0)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
