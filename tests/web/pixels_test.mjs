// The canvas's own pixels reach the screen unchanged at every device scale,
// in one of Debian's browsers:
//
//   node pixels_test.mjs chromium|firefox PAGE_DIR
//
// Proves, for a table of device scales (1, 1.25, 1.5, 2, 3), window sizes
// and game scales (odd ones among them, whose canvases are a fractional
// number of CSS pixels wide at device scale 2), that the canvas starts on a
// whole device pixel and that a screenshot in device pixels holds every
// pixel of the canvas exactly where it lies. The page is hidden first, so
// its frame is still (dimmed under the paused mark) while it is compared.
import { browsers } from "./browsers.mjs";
import { check, failed, serve, setHidden, sleep, started } from "./harness.mjs";

const [browserName, pageDir] = process.argv.slice(2);
const server = await serve(pageDir);
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);

// [device scale, CSS viewport, game scale (null: the page's own choice)]
const kCases = [
  [1, [1280, 900], 3],
  [1.25, [1280, 900], 3],
  [1.25, [1024, 768], null],
  [1.5, [1280, 900], 3],
  [1.5, [1280, 800], null],
  [2, [800, 600], 3],
  [2, [1280, 720], null],
  [2, [820, 1180], null],
  [3, [800, 600], 2],
  [3, [412, 915], null],
];

// Reads the screenshot and the canvas inside the page, and compares them.
const compare = (page, png) => page.evaluate(async (png) => {
  const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
  const shot = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
  const scratch = new OffscreenCanvas(shot.width, shot.height).getContext("2d");
  scratch.drawImage(shot, 0, 0);
  const canvas = document.getElementById("screen");
  const ratio = window.devicePixelRatio;
  const r = canvas.getBoundingClientRect();
  const x = r.left * ratio, y = r.top * ratio;
  const answer = { shot: [shot.width, shot.height], at: [x, y], size: [canvas.width, canvas.height],
                   css: [r.width, r.height], differing: -1 };
  if (shot.width !== Math.round(innerWidth * ratio)) return answer;  // not in device pixels
  const seen = scratch.getImageData(Math.round(x), Math.round(y), canvas.width, canvas.height).data;
  const own = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  answer.differing = 0;
  for (let i = 0; i < own.length; i += 4)
    if (own[i] !== seen[i] || own[i + 1] !== seen[i + 1] || own[i + 2] !== seen[i + 2]) {
      if (answer.differing === 0) answer.first = [(i / 4) % canvas.width, Math.floor(i / 4 / canvas.width)];
      answer.differing += 1;
    }
  return answer;
}, png);

try {
  for (const [ratio, [width, height], scale] of kCases) {
    const page = await browser.openPage({ width, height, ratio });
    await page.goto(`${server.url}${scale ? `?scale=${scale}` : ""}`);
    await started(page);
    await setHidden(page, true);
    await sleep(200);
    const shot = (await page.screenshot()).toString("base64");
    const a = await compare(page, shot);
    const what = `at device scale ${ratio} in ${width}x${height}, game scale ${await page.evaluate(() => window.zappolo.scale())}`;
    if (a.differing < 0) {
      console.log(`skip ${what}: this browser's screenshots are not in device pixels (${a.shot.join("x")})`);
    } else {
      const whole = a.at.every((v) => Math.abs(v - Math.round(v)) < 0.02);
      check(whole && a.differing === 0,
            `${what} the canvas (${a.size.join("x")} px in ${a.css.map((v) => v.toFixed(2)).join("x")} CSS px at ` +
            `${a.at.map((v) => v.toFixed(2)).join(", ")}) reaches the screen unchanged (${a.differing} pixels differ${a.first ? `, the first at ${a.first}` : ""})`);
    }
    await (page.context ? page.context().close() : page.close());
  }
} catch (e) {
  check(false, `the pixel test ran to its end: ${e.stack}`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
