// The page's settings dialog and its screenshots, in one of Debian's browsers:
//
//   node settings_test.mjs chromium|firefox PAGE_DIR ZAPPOLO_SIM
//
// Proves: F12 hands the browser a PNG download named zappolo-DATE-TIME.png
// of the screen on view, the runner's size at the page's scale, pixel for
// pixel the canvas, and the game never sees the key; while the settings are
// open the game waits, and their button saves the same picture, not the
// dimmed canvas; a first visit
// plays at the game's own pace, 50 % chosen on the title starts the page
// again at half the pace (kept for the next visit), its recording says so,
// and its clock moves half as fast as the page's (wide bounds: a loaded
// machine delays timers, never speeds them); chosen in mid-game, the new
// speed waits for the next game and the dialog says so.
import { execFileSync } from "node:child_process";
import { browsers } from "./browsers.mjs";
import { check, failed, poll, serve, sleep, started, waitState } from "./harness.mjs";

const [browserName, pageDir, sim] = process.argv.slice(2);
const screens = Object.fromEntries(execFileSync(sim, ["--screens"]).toString().trim().split("\n")
  .map((line) => JSON.parse(line)).map((s) => [s.name, s]));

// Every document of the page: the downloads it starts are kept, not handed
// to the browser, with what they hold compared with the canvas (or with
// download `against`).
function keepDownloads() {
  const downloads = [];
  window.zappoloDownloads = downloads;
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download) return click.call(this);
    downloads.push({ name: this.download, blob: fetch(this.href).then((r) => r.blob()) });
  };
  const pixels = async (blob) => {
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
    scratch.drawImage(bitmap, 0, 0);
    return scratch.getImageData(0, 0, bitmap.width, bitmap.height);
  };
  window.zappoloDownload = async (i, against = null) => {
    const d = downloads[i];
    if (!d) return null;
    const blob = await d.blob;
    const head = new Uint8Array(await blob.slice(0, 8).arrayBuffer());
    const bitmap = await pixels(blob);
    const got = bitmap.data;
    const want = against === null
      ? document.getElementById("screen").getContext("2d").getImageData(0, 0, bitmap.width, bitmap.height).data
      : (await pixels(await downloads[against].blob)).data;
    let differing = 0;
    for (let k = 0; k < got.length; k += 4)
      if (got[k] !== want[k] || got[k + 1] !== want[k + 1] || got[k + 2] !== want[k + 2]) differing += 1;
    return { name: d.name, type: blob.type, png: String.fromCharCode(...head.slice(1, 4)) === "PNG",
             width: bitmap.width, height: bitmap.height, differing };
  };
}

const server = await serve(pageDir);
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);
const page = await browser.openPage({ width: 1280, height: 900, init: [keepDownloads] });
page.on("pageerror", (e) => check(false, `no error in the page: ${e.message}`));
const ask = (f, arg) => page.evaluate(f, arg);
const state = () => ask(() => window.zappolo.state());
// Waits for the page's `count`th download.
const downloaded = async (count) =>
  check(await poll(page, () => window.zappoloDownloads.length, (n) => n >= count, 10000) >= count,
        `download ${count} comes`);
// The page's clock and the game's, read together.
const clocks = () => ask(() => [performance.now(), window.zappolo.state().clock]);

try {
  await page.goto(server.url);
  await started(page);
  check(await ask(() => window.zappolo.speed()) === 100, "a first visit plays at the game's own pace");
  check(!(await ask(() => window.zappolo.recording())).split("\n").some((l) => l.startsWith("speed")),
        "and its recording says no speed, as every game at that pace");

  // --- Screenshots ------------------------------------------------------------------
  await page.keyboard.press("F12");
  await downloaded(1);
  const scale = await ask(() => window.zappolo.scale());
  const shot = await ask((i) => window.zappoloDownload(i), 0);
  console.log(`F12 on the title: ${JSON.stringify(shot)}`);
  check(shot !== null && /^zappolo-\d{8}-\d{6}\.png$/.test(shot.name) && shot.type === "image/png" && shot.png,
        "F12 hands the browser a PNG named zappolo-DATE-TIME.png");
  check(shot?.width === screens.Form4.width * scale && shot?.height === screens.Form4.height * scale,
        `the picture is the title at the page's scale ${scale} (${shot?.width} x ${shot?.height})`);
  check(shot?.differing === 0, `the picture is the canvas pixel for pixel (${shot?.differing} differ)`);
  const recorded = await ask(() => window.zappolo.recording());
  check(!/ key Form4 123\b/.test(recorded), "F12 never reaches the game");

  // --- The dialog -------------------------------------------------------------------------
  await page.click("#settings-button");
  check(await ask(() => document.getElementById("settings").open), "the settings button opens the settings");
  const [, before] = await clocks();
  await sleep(400);
  const [, during] = await clocks();
  check(during === before, `the game waits while the settings are open (its clock ${before} -> ${during})`);
  await page.click("#shot-button");
  await downloaded(2);
  const second = await ask(() => window.zappoloDownload(1, 0));
  check(second?.width === shot?.width && second?.differing === 0,
        `the settings' button saves the same picture, not the dimmed canvas (${second?.differing} differ)`);
  check(await ask(() => document.getElementById("speed-setting").value) === "100", "the speed shown is 100 %");

  // --- Half the pace, chosen on the title: the page starts again at it ----------------
  await ask(() => {
    const select = document.getElementById("speed-setting");
    select.value = "50";
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });
  const speed = await poll(page, () => (window.zappolo?.firstFrameMs != null ? window.zappolo.speed() : null),
                           (s) => s === 50, 20000);
  check(speed === 50, `50 % chosen on the title starts the page again at half the pace (speed ${speed})`);
  check(await ask(() => localStorage.getItem("zappolo.speed")) === "50", "and the page keeps it for the next visit");
  const header = (await ask(() => window.zappolo.recording())).split("\n").slice(0, 4);
  check(header[2] === "speed 50", `the recording says its speed (${header.join(" | ")})`);

  await page.keyboard.press(" ");  // the title's focused button: the story, which moves by itself
  await waitState(page, "Space shows the story", (s) => s.screen === "Form1");
  const [wall0, game0] = await clocks();
  await sleep(3000);
  const [wall1, game1] = await clocks();
  const ratio = (game1 - game0) / (wall1 - wall0);
  console.log(`the game's clock moved ${game1 - game0} ms in the page's ${Math.round(wall1 - wall0)} ms`);
  check(ratio > 0.3 && ratio < 0.6, `at 50 % the game's clock runs at half the page's (${ratio.toFixed(2)})`);

  // --- Chosen in mid-game: for the next game ----------------------------------------------
  await page.click("#settings-button");
  await ask(() => {
    const select = document.getElementById("speed-setting");
    select.value = "75";
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });
  await sleep(300);
  check(await ask(() => window.zappolo.speed()) === 50 && (await state()).screen === "Form1",
        "75 % chosen in the story leaves the game as it is");
  check(await ask(() => !document.getElementById("speed-next").hidden), "and the dialog says the next game plays at it");
  check(await ask(() => localStorage.getItem("zappolo.speed")) === "75", "which the page keeps");
  await page.keyboard.press("Escape");
  check(!(await ask(() => document.getElementById("settings").open)), "Escape closes the settings");
  const [, after0] = await clocks();
  const after1 = await poll(page, () => window.zappolo.state().clock, (clock) => clock > after0, 5000);
  check(after1 > after0, `and the game goes on (its clock ${after0} -> ${after1})`);
} catch (e) {
  check(false, `the test ran to its end: ${e.stack ?? e}`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
