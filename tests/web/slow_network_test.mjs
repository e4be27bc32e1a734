// The page's first frame on a slow phone network, in Debian's Chromium with
// its DevTools protocol's emulation: 400 kbit/s each way, 400 ms of latency
// on every request, the CPU four times slower.
//
//   node slow_network_test.mjs PAGE_DIR
//
// Proves what makes the first frame come within 6 s there, from what the
// browser fetched rather than from the clock, which a loaded machine
// stretches: the bytes on the wire before the first frame, at 400 kbit/s,
// leave room for the round trips (the page's compressed bytes alone take
// about 4 s at that rate), and the largest parts (the wasm and the fonts)
// come side by side, compressed, not one after another. And the progress
// line counts the parts as they come meanwhile. Prints the time the first
// frame took, with the same page on this machine's own network and CPU
// beside it; make bench-web records it on a quiet machine.
import { browsers } from "./browsers.mjs";
import { check, failed, poll, serve, started } from "./harness.mjs";

const [pageDir] = process.argv.slice(2);
const kSlowFirstFrameMs = 6000;
const kBytesPerSecond = 400000 / 8;
const kLatencyMs = 400;
// Round trips the first frame may wait on one after another: the page, its
// scripts, then the wasm and the fonts side by side.
const kRoundTrips = 3;
const kBudgetBytes = ((kSlowFirstFrameMs - kRoundTrips * kLatencyMs) / 1000) * kBytesPerSecond;
const server = await serve(pageDir);
const browser = await browsers.chromium();
console.log(`browser: chromium ${browser.version}`);

async function firstFrame(slow) {
  const page = await browser.openPage({ width: 390, height: 844, ratio: 3, touch: true });
  const cdp = await page.context().newCDPSession(page);
  // Every fetch as the browser saw it: when it was asked for and came in
  // (the protocol's seconds), the bytes on the wire.
  const fetches = new Map();
  cdp.on("Network.requestWillBeSent", (e) => {
    if (!fetches.has(e.requestId)) fetches.set(e.requestId, { url: e.request.url, sent: e.timestamp, done: null, bytes: 0 });
  });
  cdp.on("Network.loadingFinished", (e) => {
    const f = fetches.get(e.requestId);
    if (f) Object.assign(f, { done: e.timestamp, bytes: e.encodedDataLength });
  });
  await cdp.send("Network.enable");
  if (slow) {
    await cdp.send("Network.emulateNetworkConditions", {
      offline: false, latency: kLatencyMs, downloadThroughput: kBytesPerSecond, uploadThroughput: kBytesPerSecond });
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  }
  // The progress line as the page shows it, every time it changes.
  await page.addInitScript(() => {
    window.zappoloProgress = [];
    document.addEventListener("DOMContentLoaded", () => {
      const line = document.getElementById("loading");
      new MutationObserver(() => window.zappoloProgress.push(line.textContent))
        .observe(line, { childList: true, characterData: true, subtree: true });
    });
  });
  await page.goto(server.url, { waitUntil: "commit" });
  const ms = await started(page, 30000);
  const progress = await page.evaluate(() => window.zappoloProgress);
  // What had come in by the first frame (the protocol's clock has no fixed
  // origin: the first frame is placed on it from the page's start).
  const came = [...fetches.values()].filter((f) => f.done !== null);
  const first = Math.min(...came.map((f) => f.sent));
  const before = came.filter((f) => f.done - first <= ms / 1000 + 0.05);
  await page.context().close();
  return { ms, progress, before };
}

try {
  const fast = await firstFrame(false);
  const slow = await firstFrame(true);
  console.log(`first frame: ${fast.ms?.toFixed(0)} ms on this machine, ${slow.ms?.toFixed(0)} ms on the slow network`);
  check(slow.ms !== null, "on the slow network the first frame comes");
  const bytes = slow.before.reduce((sum, f) => sum + f.bytes, 0);
  check(bytes <= kBudgetBytes,
        `the ${slow.before.length} parts before the first frame are ${bytes} bytes on the wire, within the ` +
        `${kBudgetBytes} that 400 kbit/s carries in ${kSlowFirstFrameMs / 1000} s beside ${kRoundTrips} round trips`);
  const [largest, next] = [...slow.before].sort((a, b) => b.bytes - a.bytes);
  const name = (f) => f?.url.replace(/^.*\//, "");
  check(largest && next && next.sent < largest.done && largest.sent < next.done,
        `the two largest parts (${name(largest)}, ${name(next)}) come side by side`);
  const counts = slow.progress.map((t) => /(\d+) of (\d+)/.exec(t)).filter(Boolean).map((m) => [Number(m[1]), Number(m[2])]);
  const rising = counts.every(([n], i) => i === 0 || n >= counts[i - 1][0]);
  const last = counts[counts.length - 1] ?? [0, 0];
  check(counts.length >= 3 && rising && last[0] === last[1],
        `meanwhile the progress line counts the parts as they come (${counts.map((c) => c.join("/")).join(" ")})`);
} catch (e) {
  check(false, `the slow network test ran to its end: ${e.stack}`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
