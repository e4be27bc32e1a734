// make bench-web: what the page costs in Debian's headless Chromium at a
// given scale, beside what the same browser costs with no game in it: a
// blank page, one that listens for game pads as the game's page does with
// its Pad button on (which Chromium pays for on every screen), a still
// canvas, and bare pages that only put pixels on a stage-sized canvas, 20
// times a second (the desktop bench's reference rate) and once a game step. The bare page that changes
// one pixel a step through a desynchronized context presents as the game's
// page does, with nothing to draw: it is the browser's floor, and what the
// game's page costs above it is ours. The game's title is measured with
// pads off (as the page starts), turned on, and turned off again.
//
// CPU is the share of one core from the kernel's per-thread run time, summed
// over every process of the browser and split by kind (the browser process,
// the page's renderer, the GPU process that holds the display compositor,
// the utility services); wake-ups are the times any of their threads went to
// sleep. Both are medians of ten one-second samples. On the game's page the
// time spent in its timer callbacks (the game's steps: the wasm, the
// conversion to RGBA and putImageData) is measured in the page itself.
//
//   node bench_page.mjs PAGE_DIR SCALE [OUT]   (OUT: a Markdown copy of the figures)
// BENCH_WEB_FLAGS replaces the browser's rendering flags (default --disable-gpu).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const [pageDir, scaleArg = "3", out] = process.argv.slice(2);
const scale = Number(scaleArg);
const kSamples = 10;
const kStepMs = 60;  // a game step on the stage: the rate its page presents at
// The screens' client areas at scale 1, from the game itself (ZAPPOLO_SIM:
// the runner, build/zappolo-sim unless told): the stage's, and room for the
// largest screen with its frame.
const sim = process.env.ZAPPOLO_SIM || path.join(path.dirname(fileURLToPath(import.meta.url)), "../../build/zappolo-sim");
const screens = execFileSync(sim, ["--screens"]).toString().trim().split("\n").map((line) => JSON.parse(line));
const stageScreen = screens.find((s) => s.name === "Form2");
const stage = { width: stageScreen.width * scale, height: stageScreen.height * scale };
const viewport = { width: Math.max(...screens.map((s) => s.width)) * scale + 64,
                   height: Math.max(...screens.map((s) => s.height)) * scale + 96 };
// Software compositing: this machine has no GPU, and headless Chromium's own
// default (SwiftShader for WebGL only) composites in software all the same.
// An emulated GPU (--use-angle=swiftshader --enable-unsafe-swiftshader) would
// count a GPU's work as CPU.
const renderingFlags = (process.env.BENCH_WEB_FLAGS ?? "--disable-gpu").split(" ").filter(Boolean);

const server = await serve(pageDir);

const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const browser = await chromium.launch({
  executablePath,
  chromiumSandbox: process.getuid?.() !== 0,
  args: [...renderingFlags, "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
// The browser is this script's child.
const root = process.pid;

const kinds = ["browser", "renderer", "gpu", "utility"];
function kindOf(cmd) {
  const type = /--type=([a-z-]+)/.exec(cmd)?.[1];
  if (!type || type === "zygote") return "browser";  // the zygotes only fork the others
  return type === "gpu-process" ? "gpu" : kinds.includes(type) ? type : "utility";
}

const readOr = (file, fallback) => {
  try {
    return fs.readFileSync(file, "utf8");
  } catch {
    return fallback;  // a process or thread that just ended
  }
};
// Every thread of the browser's processes: its kind, nanoseconds on a CPU
// and sleeps so far, by thread id.
function threads() {
  const all = fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d)).flatMap((pid) => {
    const stat = readOr(`/proc/${pid}/stat`, "");
    if (!stat) return [];
    const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
    return [{ pid: Number(pid), ppid, cmd: readOr(`/proc/${pid}/cmdline`, "") }];
  });
  const tree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!tree.has(p.pid) && tree.has(p.ppid)) { tree.add(p.pid); grew = true; }
  }
  const seen = new Map();
  for (const p of all) {
    if (!tree.has(p.pid) || p.pid === root || p.pid === server.pid) continue;
    const kind = kindOf(p.cmd);
    let tids = [];
    try {
      tids = fs.readdirSync(`/proc/${p.pid}/task`);
    } catch {}
    for (const tid of tids) {
      const ns = Number(readOr(`/proc/${p.pid}/task/${tid}/schedstat`, "0").split(" ")[0]);
      const sleeps = Number(/voluntary_ctxt_switches:\s+(\d+)/.exec(readOr(`/proc/${p.pid}/task/${tid}/status`, ""))?.[1] ?? 0);
      seen.set(`${p.pid}/${tid}`, { kind, ns, sleeps });
    }
  }
  return seen;
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
// Per one-second sample: CPU % of each kind and in all, and wake-ups a
// second; then the median of each.
async function sample(page) {
  const rows = [];
  let last = threads(), t0 = performance.now();
  const before = page ? await page.evaluate(() => window.zappoloBench.timerMs) : 0;
  for (let i = 0; i < kSamples; ++i) {
    await new Promise((r) => setTimeout(r, 1000));
    const now = threads(), t1 = performance.now();
    const row = { all: 0, wakes: 0, ...Object.fromEntries(kinds.map((k) => [k, 0])) };
    for (const [id, t] of now) {
      const was = last.get(id) ?? { ns: 0, sleeps: 0 };
      const pct = ((t.ns - was.ns) / 1e6 / (t1 - t0)) * 100;
      row[t.kind] += pct;
      row.all += pct;
      row.wakes += ((t.sleeps - was.sleeps) * 1000) / (t1 - t0);
    }
    rows.push(row);
    last = now;
    t0 = t1;
  }
  const figures = Object.fromEntries(Object.keys(rows[0]).map((k) => [k, median(rows.map((r) => r[k]))]));
  if (page) figures.timers = ((await page.evaluate(() => window.zappoloBench.timerMs)) - before) / (kSamples * 10);
  return figures;
}

// The game's timer callbacks, timed where they run. Emscripten's timeouts
// are the page's only timers while the game plays.
function timeTimers() {
  window.zappoloBench = { timerMs: 0 };
  const setTimeoutOfPage = window.setTimeout;
  window.setTimeout = function (fn, ...rest) {
    return setTimeoutOfPage.call(this, (...args) => {
      const t0 = performance.now();
      try {
        return fn(...args);
      } finally {
        window.zappoloBench.timerMs += performance.now() - t0;
      }
    }, ...rest);
  };
}

// A new document with nothing on it: the game's page and its timers gone.
// With `pads` it listens for game pads as the game's page does, which has
// Chromium poll for them in its browser process.
async function blankPage(page, pads = false) {
  await page.goto("about:blank");
  await page.setContent("<!DOCTYPE html><body style=margin:0></body>");
  if (pads) await page.evaluate(() => window.addEventListener("gamepadconnected", () => {}));
}

// A page with only a stage-sized canvas: drawn once (`hz` 0), or every 1/hz
// s in a `w` x `h` corner with a new shade.
async function barePage(page, { hz, w, h, desynchronized }) {
  await blankPage(page);
  await page.evaluate(([size, hz, w, h, desynchronized]) => {
    const c = document.createElement("canvas");
    c.width = size.width;
    c.height = size.height;
    document.body.append(c);
    const context = c.getContext("2d", { alpha: false, desynchronized });
    const frame = new ImageData(c.width, c.height);
    let n = 0;
    const draw = () => {
      frame.data.fill(n++ & 0xff);
      context.putImageData(frame, 0, 0, 0, 0, w, h);
    };
    draw();
    if (hz) setInterval(draw, 1000 / hz);
  }, [stage, hz, w, h, desynchronized]);
  await page.waitForTimeout(2000);
  return sample(null);
}

// The desktop's figure for the same screen and scale, as make bench last
// wrote it (the game's process alone), when it is there.
function desktopStage() {
  const doc = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../docs/performance.md");
  const m = new RegExp(`^\\| ${scale} \\| stage \\| ([\\d.]+) %`, "m").exec(readOr(doc, ""));
  return m ? Number(m[1]) : null;
}

const lines = [];
const say = (line) => {
  console.log(line);
  lines.push(line);
};
const pct = (x) => `${x.toFixed(2)} %`;
function row(what, f) {
  say(`| ${what} | ${pct(f.all)} | ${kinds.map((k) => pct(f[k])).join(" | ")} | ${f.wakes.toFixed(0)} | ` +
      `${f.timers === undefined ? "–" : pct(f.timers)} |`);
}

// The first frame in a fresh browser context on a slow phone network, as
// Chromium's DevTools protocol emulates one: 400 kbit/s each way, 400 ms of
// latency on every request, the CPU four times slower.
async function slowFirstFrame() {
  const context = await browser.newContext({ viewport });
  const p = await context.newPage();
  const cdp = await context.newCDPSession(p);
  const bytesPerSecond = 400000 / 8;
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 400, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await p.goto(`${server.url}?scale=${scale}`, { waitUntil: "commit" });
  await p.waitForFunction(() => window.zappolo && window.zappolo.firstFrameMs !== null, null, { timeout: 60000 });
  const ms = await p.evaluate(() => window.zappolo.firstFrameMs);
  await context.close();
  return ms;
}

let stagePlaying = null, floor = null, blank = null, pads = null;
try {
  const page = await browser.newPage({ viewport });
  await page.addInitScript(timeTimers);
  const t0 = Date.now();
  await page.goto(`${server.url}?scale=${scale}`);
  await page.waitForFunction(() => window.zappolo && window.zappolo.firstFrameMs !== null);
  const firstFrame = await page.evaluate(() => window.zappolo.firstFrameMs);
  say(`Chromium ${browser.version()}, flags: ${renderingFlags.join(" ") || "(none)"}; scale ${scale}, ` +
      `a ${stage.width} x ${stage.height} stage in a ${viewport.width} x ${viewport.height} viewport. ` +
      `First frame after ${firstFrame.toFixed(0)} ms (${Date.now() - t0} ms from the start of navigation ` +
      `as the driver sees it). ${os.cpus().length} cores, load average ${os.loadavg()[0].toFixed(1)}.`);
  const slow = [];
  for (let i = 0; i < 3; ++i) slow.push(await slowFirstFrame());
  slow.sort((a, b) => a - b);
  say("");
  say(`On a slow phone network (400 kbit/s, 400 ms latency, CPU 4× slower; a fresh browser context each ` +
      `time), the first frame after ${slow[1].toFixed(0)} ms, the median of ${slow.map((t) => t.toFixed(0)).join(", ")} ms.`);
  say("");
  say("| page | CPU, all of Chromium | browser | renderer | GPU/viz | utility | wake-ups/s | in the game's timers |");
  say("|---|---|---|---|---|---|---|---|");
  await page.waitForTimeout(2000);
  row("the game: title, waiting (pads off)", await sample(page));
  await page.click("#pad-button");
  await page.waitForTimeout(1000);
  row("the game: title, pads turned on", await sample(page));
  await page.click("#pad-button");
  await page.waitForTimeout(1000);
  row("the game: title, pads turned off again", await sample(page));
  await page.keyboard.press("Space");
  await page.waitForTimeout(1000);
  await page.keyboard.press("Space");  // Skip
  await page.waitForFunction(() => window.zappolo.state().screen === "Form2");
  await page.waitForTimeout(2000);  // past the opening scroll: the enemies walk in
  stagePlaying = await sample(page);
  row("the game: stage, enemies walking (pads off)", stagePlaying);

  const whole = { w: stage.width, h: stage.height };
  await blankPage(page);
  await page.waitForTimeout(2000);
  blank = await sample(null);
  row("blank page", blank);
  await blankPage(page, true);
  await page.waitForTimeout(2000);
  pads = await sample(null);
  row("blank page listening for game pads (as the game with pads on)", pads);
  row("still canvas, drawn once", await barePage(page, { hz: 0, ...whole, desynchronized: false }));
  row("bare canvas, 20 Hz, whole frame, plain 2D context",
      await barePage(page, { hz: 20, ...whole, desynchronized: false }));
  row("bare canvas, 20 Hz, whole frame, desynchronized (as the game)",
      await barePage(page, { hz: 20, ...whole, desynchronized: true }));
  floor = await barePage(page, { hz: 1000 / kStepMs, w: 1, h: 1, desynchronized: true });
  row(`bare canvas, one pixel every ${kStepMs} ms, desynchronized (the floor)`, floor);
} finally {
  await browser.close();
  server.stop();
}

const desktop = desktopStage();
say("");
say(`Stage: the page ${pct(stagePlaying.all)}, ${pct(stagePlaying.timers)} of it in the game's timers; ` +
    `the browser's floor at the same rate ${pct(floor.all)}; so ${pct(stagePlaying.all - floor.all)} above it. ` +
    `Pads turned on add ${pct(pads.all - blank.all)} for listening for them on every screen` +
    (desktop === null ? "." : `. The desktop game ${pct(desktop)} (docs/performance.md: its process alone, ` +
     `without the X server's share): the page ${(stagePlaying.all / desktop).toFixed(1)}× the desktop, ` +
     `the floor alone ${(floor.all / desktop).toFixed(1)}×.`));
if (out) {
  const head = [
    "# The page's performance", "",
    "Written by `make bench-web` (`tests/web/bench_page.mjs`); do not edit by hand. The page's CPU in",
    "Debian's headless Chromium beside the same browser's floor: a blank page, one that listens for game",
    "pads as the game's page does with its Pad button on, a still canvas, and bare pages that only put",
    "pixels on a stage-sized canvas. The game's title is measured with pads off (as the page starts),",
    "turned on, and turned off again. CPU is the share of one core from the kernel's per-thread run time,",
    "summed over every process of the browser and split by kind (GPU/viz is the GPU process, which holds",
    "the display compositor; utility the network and storage services); wake-ups are the times any of",
    "their threads went to sleep; both are medians of ten one-second samples. \"In the game's timers\" is",
    "the time the page spent in its timer callbacks (the game's steps: the wasm, the conversion to RGBA and",
    "putImageData), timed in the page.",
    "",
  ];
  fs.writeFileSync(out, [...head, ...lines].join("\n") + "\n");
}
