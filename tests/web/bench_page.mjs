// make bench-web: what the page costs in Debian's headless Chromium
// at a given scale, CPU while the title waits and while the stage plays,
// counted over every process of the browser and over the page's own
// renderer process alone, beside a bare page that only puts a stage-sized
// frame on a canvas 20 times a second.
//
//   node bench_page.mjs PAGE_DIR SCALE
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import { chromium } from "playwright-core";

const [pageDir, scaleArg = "3"] = process.argv.slice(2);
const scale = Number(scaleArg);
const hz = Number(execFileSync("getconf", ["CLK_TCK"]).toString());

const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", pageDir],
                     { stdio: ["ignore", "pipe", "ignore"] });
const port = await new Promise((resolve) => {
  let seen = "";
  server.stdout.on("data", (d) => {
    const m = /port (\d+)/.exec((seen += d));
    if (m) resolve(Number(m[1]));
  });
});

const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const browser = await chromium.launch({
  executablePath,
  chromiumSandbox: process.getuid?.() !== 0,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
// The browser is this script's child.
const root = process.pid;

// Every process of the browser: its own and its descendants', with their
// command lines, and the CPU ticks each has used.
function processes() {
  const all = fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d)).flatMap((pid) => {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
      return [{ pid: Number(pid), ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]), cmd }];
    } catch {
      return [];
    }
  });
  const tree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!tree.has(p.pid) && tree.has(p.ppid)) { tree.add(p.pid); grew = true; }
  }
  return all.filter((p) => tree.has(p.pid) && p.pid !== root && p.pid !== server.pid);
}
const renderer = (ps) => ps.filter((p) => p.cmd.includes("--type=renderer"));
const sum = (ps) => ps.reduce((n, p) => n + p.ticks, 0);

async function sample(secs, label) {
  const a = processes();
  await new Promise((r) => setTimeout(r, secs * 1000));
  const b = processes();
  const share = (f) => ((sum(f(b)) - sum(f(a))) * 100) / (hz * secs);
  console.log(`${label.padEnd(24)} CPU ${share((x) => x).toFixed(2).padStart(5)} % all of Chromium, ` +
              `${share(renderer).toFixed(2).padStart(5)} % its page renderer`);
}

// Room for the largest screen (312 x 234 pixels at scale 1) and its frame.
try {
  const page = await browser.newPage({ viewport: { width: 312 * scale + 64, height: 234 * scale + 96 } });
  const t0 = Date.now();
  await page.goto(`http://127.0.0.1:${port}/?scale=${scale}`);
  await page.waitForFunction(() => window.zappolo && window.zappolo.firstFrameMs !== null);
  console.log(`first frame after ${(await page.evaluate(() => window.zappolo.firstFrameMs)).toFixed(0)} ms ` +
              `(${Date.now() - t0} ms from the start of navigation as the driver sees it), scale ${scale}`);
  await page.waitForTimeout(2000);
  await sample(10, "title, waiting");
  await page.keyboard.press("Space");
  await page.waitForTimeout(1000);
  await page.keyboard.press("Space");  // Skip
  await page.waitForFunction(() => window.zappolo.state().screen === "Form2");
  await page.waitForTimeout(2000);
  await sample(10, "stage, enemies walking");

  // The browser's own floor: a bare page that puts a whole stage-sized frame
  // on a canvas 20 times a second, and does nothing else.
  const bare = await browser.newPage({ viewport: { width: 312 * scale + 64, height: 234 * scale + 96 } });
  await page.close();
  await bare.goto(`http://127.0.0.1:${port}/fonts/fonts.json`);  // any page of the same origin
  await bare.evaluate((scale) => {
    document.body.innerHTML = "";
    const c = document.createElement("canvas");
    c.width = 279 * scale;
    c.height = 175 * scale;
    document.body.append(c);
    const ctx = c.getContext("2d", { alpha: false });
    const frame = new ImageData(c.width, c.height);
    let n = 0;
    setInterval(() => {
      frame.data.fill(n++ & 0xff);
      ctx.putImageData(frame, 0, 0);
    }, 50);
  }, scale);
  await bare.waitForTimeout(2000);
  await sample(10, "bare page, 20 frames/s");
} finally {
  await browser.close();
  server.kill();
}
