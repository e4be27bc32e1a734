// The page's first frame on a slow phone network, in Debian's Chromium with
// its DevTools protocol's emulation: 400 kbit/s each way, 400 ms of latency
// on every request, the CPU four times slower.
//
//   node slow_network_test.mjs PAGE_DIR
//
// Proves: the first frame comes within 6 s there (the page's compressed
// bytes alone take about 4 s at that rate: the wasm and the fonts must come
// side by side, compressed), and the progress line counts the parts as they
// come meanwhile. Prints the figures, with the same page on this machine's
// own network and CPU beside them.
import { browsers } from "./browsers.mjs";
import { check, failed, poll, serve, started } from "./harness.mjs";

const [pageDir] = process.argv.slice(2);
const kSlowFirstFrameMs = 6000;
const server = await serve(pageDir);
const browser = await browsers.chromium();
console.log(`browser: chromium ${browser.version}`);

async function firstFrame(slow) {
  const page = await browser.openPage({ width: 390, height: 844, ratio: 3, touch: true });
  const cdp = await page.context().newCDPSession(page);
  if (slow) {
    const bytesPerSecond = 400000 / 8;
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 400, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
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
  await page.context().close();
  return { ms, progress };
}

try {
  const fast = await firstFrame(false);
  const slow = await firstFrame(true);
  console.log(`first frame: ${fast.ms?.toFixed(0)} ms on this machine, ${slow.ms?.toFixed(0)} ms on the slow network`);
  check(slow.ms !== null && slow.ms < kSlowFirstFrameMs,
        `on the slow network the first frame comes within ${kSlowFirstFrameMs / 1000} s (${slow.ms?.toFixed(0)} ms)`);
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
