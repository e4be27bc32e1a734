// The page in one of Debian's browsers, headless (browsers.mjs says how
// each is driven; neither downloads a browser).
//
//   node page_test.mjs chromium|firefox PAGE_DIR ZAPPOLO_SIM
//
// Proves: the bundle is whole and within its size budget, and each of its
// compressed twins holds its file's bytes; the first frame
// comes (make bench-web says how soon); the canvas is the runner's size at the page's scale, and
// the story's first frame equals `zappolo-sim shot` at that scale pixel for
// pixel outside the text controls (one renderer, so those pixels must be
// identical); game pads are off until the Pad button turns them on (off,
// the page holds no gamepad listener and reads no pad), the choice is kept
// for the next visit, and the focused button does not take the game's keys;
// Space shows the story, a click on Skip reaches the
// stage after the blinds, walking right moves the man; a hidden page stops
// the game and resumes it exactly; the tab is titled with the screen, the
// canvas labelled and every button named in words; on the stage Tab walks
// the title bar's buttons with the focus on view, Enter presses one, Escape
// goes back to the game, F2 switches pads; F4 ends the game, the focus
// goes to "Play again", Tab reaches it and Enter on it starts again; on a
// HiDPI screen the canvas keeps a pixel per device pixel and clicks land
// (with storage refused, the Pad button still works) and a click on ×
// ends the game;
// every recording in tests/recordings replayed in the page ends in the same
// state as zappolo-sim --replay of the same file; the page's own recording of
// the game it played replays with the runner to the state the page is in,
// and with the desktop game to its end; where the browser can
// plug in a game pad (Firefox), a pad does nothing while pads are off, and
// once they are on it moves the focus, presses buttons, walks the man and,
// held, lunges again, until pads are turned off and on again; a file of the page that does not
// come is named in one line in place of "Loading…"; opened from the disk,
// without WebAssembly or with scripts off, the page says why it cannot run.
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { browsers } from "./browsers.mjs";
import { check, element, failed, kTwipsPerPixel, onPage, poll, serve, setHidden, sleep, started, waitState } from "./harness.mjs";

const [browserName, pageDir, sim, game] = process.argv.slice(2);
const kBudgetBytes = 1.5 * 1024 * 1024;  // the whole page, compressed

// --- The bundle ---------------------------------------------------------------
function pageFiles(dir, rel = "") {
  return fs.readdirSync(path.join(dir, rel), { withFileTypes: true }).flatMap((e) => {
    const name = path.join(rel, e.name);
    if (e.name === "cmake") return [];  // the build tree beside the page
    return e.isDirectory() ? pageFiles(dir, name) : [name];
  });
}
const everything = pageFiles(pageDir);
const twin = (f) => /\.(gz|br)$/.test(f);
const files = everything.filter((f) => !twin(f));
for (const f of ["index.html", "page.js", "page.css", "touch.js", "offline.js", "sw.js", "manifest.webmanifest",
                 "icons/zappolo-192.png", "icons/zappolo-512.png", "zappolo.js", "zappolo.wasm", "fonts/fonts.json"])
  check(files.includes(f), `bundle holds ${f}`);
// Every twin holds its file's very bytes; each file that compresses has both.
const unpack = { gz: zlib.gunzipSync, br: zlib.brotliDecompressSync };
const wrongTwins = everything.filter(twin).filter((t) => {
  const original = t.replace(/\.(gz|br)$/, "");
  return !files.includes(original) ||
         !unpack[t.slice(-2)](fs.readFileSync(path.join(pageDir, t))).equals(fs.readFileSync(path.join(pageDir, original)));
});
const compressible = ["index.html", "page.js", "zappolo.js", "zappolo.wasm", "fonts/fonts.json"];
check(wrongTwins.length === 0 && compressible.every((f) => everything.includes(`${f}.gz`) && everything.includes(`${f}.br`)),
      `every file that compresses has gzip and brotli twins holding its bytes (wrong: ${wrongTwins.join(" ") || "none"})`);
const fontListing = JSON.parse(fs.readFileSync(path.join(pageDir, "fonts/fonts.json"), "utf8"));
for (const { file } of fontListing) check(files.includes(`fonts/${file}`), `bundle holds fonts/${file}`);
check(files.filter((f) => f.endsWith(".LICENSE.txt")).length >= 3, "the fonts' licences lie beside them");
const compressed = files.reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length, 0);
const sent = files.reduce((n, f) => n + fs.statSync(path.join(pageDir, everything.includes(`${f}.br`) ? `${f}.br` : f)).size, 0);
console.log(`bundle: ${files.length} files, ${compressed} bytes gzipped, ${sent} bytes as make serve sends them (brotli)`);
check(compressed < kBudgetBytes, `the page is under 1.5 MB compressed (${(compressed / 1048576).toFixed(2)} MB)`);

// --- The page's own server on a free port ---------------------------------------
const server = await serve(pageDir);
const url = server.url;

// --- The browser ---------------------------------------------------------------------
// What the page does with the Gamepad API, seen from inside it: how many
// gamepad listeners it holds, and its reads of navigator.getGamepads().
function watchPads() {
  const seen = (window.zappoloPads = { listeners: 0, reads: 0 });
  const { addEventListener, removeEventListener } = EventTarget.prototype;
  const pad = (type) => String(type).startsWith("gamepad");
  EventTarget.prototype.addEventListener = function (type, ...rest) {
    if (pad(type)) seen.listeners += 1;
    return addEventListener.call(this, type, ...rest);
  };
  EventTarget.prototype.removeEventListener = function (type, ...rest) {
    if (pad(type)) seen.listeners -= 1;
    return removeEventListener.call(this, type, ...rest);
  };
  const { getGamepads } = Navigator.prototype;
  Navigator.prototype.getGamepads = function () {
    seen.reads += 1;
    return getGamepads.call(this);
  };
}
// The Pad button's state and what the page does with pads.
const padsOf = (page) => page.evaluate(() => ({
  ...window.zappoloPads, on: document.getElementById("pad-button").getAttribute("aria-pressed"),
  handler: window.ongamepadconnected ?? null,
}));

const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);
const page = await browser.openPage({ width: 1280, height: 900, init: [watchPads] });
page.on("pageerror", (e) => check(false, `no error in the page: ${e.message}`));
const state = () => page.evaluate(() => window.zappolo.state());
const waitFor = (what, pred, ms) => waitState(page, what, pred, ms);


// Compares the canvas with `zappolo-sim shot` after the given commands, pixel
// for pixel outside the text controls' boxes (the fonts differ there). With
// `reveal`, a hidden page is shown first, in the same task as the canvas is
// read, so no timer can run in between (a hidden page shows its frame dimmed).
async function compareWithShot(commands, scale, reveal = false) {
  const shot = path.join(os.tmpdir(), `zappolo-web-${process.pid}.png`);
  const lines = execFileSync(sim, [], { input: `${commands}dump\nshot ${shot} ${scale}\n` }).toString().trim().split("\n");
  const dump = JSON.parse(lines[lines.length - 1]);
  const pixels = (t) => Math.floor(t / kTwipsPerPixel) * scale;
  const textRects = Object.values(dump.controls)
    .filter((c) => ["label", "button", "textbox"].includes(c.kind) && c.visible)
    .map((c) => [pixels(c.left), pixels(c.top), pixels(c.left + c.width), pixels(c.top + c.height)]);
  const png = fs.readFileSync(shot).toString("base64");
  fs.unlinkSync(shot);
  return page.evaluate(async ([png, rects, reveal]) => {
    const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, bitmap.width, bitmap.height).data;
    if (reveal) {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => false });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "visible" });
      document.dispatchEvent(new Event("visibilitychange"));
    }
    const canvas = document.getElementById("screen");
    const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let compared = 0, differing = 0;
    if (canvas.width === bitmap.width && canvas.height === bitmap.height)
      for (let y = 0; y < bitmap.height; ++y)
        for (let x = 0; x < bitmap.width; ++x) {
          if (rects.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1)) continue;
          compared += 1;
          const i = 4 * (y * bitmap.width + x);
          if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) differing += 1;
        }
    return { size: [canvas.width, canvas.height, bitmap.width, bitmap.height], compared, differing };
  }, [png, textRects, reveal]);
}

// The game the page recorded, kept for the desktop's replay at the end.
let pageRecording = null;
try {
  await page.goto(url);
  // How soon is make bench-web's to measure: on a loaded machine the same
  // page takes longer, and a timed check here would fail for the machine.
  const firstFrame = await started(page);
  check(firstFrame !== null, `the first frame is drawn (after ${firstFrame?.toFixed(0)} ms)`);

  const scale = await page.evaluate(() => window.zappolo.scale());
  const title = await compareWithShot("", scale);
  check(title.size[0] === title.size[2] && title.size[1] === title.size[3],
        `the title canvas is the runner's shot's size at scale ${scale} (${title.size.join(" ")})`);

  // Game pads are the player's choice: off at first, on with the Pad
  // button, remembered for the next visit, off again with the button.
  let pads = await padsOf(page);
  check(pads.on === "false" && pads.listeners === 0 && pads.reads === 0 && pads.handler === null,
        `game pads are off at first: no gamepad listener, no pad read (${JSON.stringify(pads)})`);
  await page.click("#pad-button");
  pads = await padsOf(page);
  check(pads.on === "true" && pads.listeners === 2, `the Pad button turns pads on: the page listens (${JSON.stringify(pads)})`);
  await page.goto(url);
  await started(page);
  pads = await padsOf(page);
  check(pads.on === "true" && pads.listeners === 2, `pads stay on at the next visit (${JSON.stringify(pads)})`);
  const kept = await page.evaluate(() => localStorage.getItem("zappolo.pads"));
  check(kept === "on", `the choice is kept under the name it always had, zappolo.pads (${kept})`);
  await page.click("#pad-button");
  pads = await padsOf(page);
  check(pads.on === "false" && pads.listeners === 0, `the Pad button turns pads off: no listener left (${JSON.stringify(pads)})`);

  // The story's first frame against the runner's shot of the same moment.
  // The title is lettering from edge to edge, so the story shows the shared
  // renderer instead: the backdrop, the actors and the button's frame. The
  // page is hidden first, so no timer moves the story on before the shot.
  await setHidden(page, true);
  // Space held down: the browser's repeats reach the story's focused Skip
  // button, which must not take them.
  await page.keyboard.down(" ");
  for (let i = 0; i < 5; ++i) await page.keyboard.down(" ");
  await page.keyboard.up(" ");
  let s = await waitFor("Space shows the story", (st) => st.screen === "Form1");
  check(s.screen === "Form1" && s.module.EnemyTop === 4, "Space on the title starts the easy story");
  check(s.vars.StoryTick === 0, `held Space does not skip the story (StoryTick ${s.vars.StoryTick})`);
  check((await padsOf(page)).on === "false", "Space goes to the game, not to the focused Pad button");
  const story = await compareWithShot("key 32\n", scale, true);
  check(story.compared > 0 && story.differing === 0,
        `the story's first frame equals the runner's shot outside its text controls (${story.differing} of ${story.compared} differ)`);

  // A click on Skip, then the blinds, then the stage's opening room scroll.
  const skip = await onPage(page, s.controls.Command1);
  await page.mouse.click(skip.cx, skip.cy);
  s = await waitFor("Skip leads to the stage after the blinds", (st) => st.screen === "Form2");
  check(s.screen === "Form2", "a click on Skip reaches the stage after the blinds");
  s = await waitFor("the opening scroll ends", (st) => st.module.Room >= 1 && st.controls.Timer1.enabled);
  check((await element(page, "#caption")).text !== "", "the title bar shows the stage's caption");

  // Walking right.
  const before = s.controls.MY0.left;
  await page.keyboard.down("ArrowRight");
  s = await waitFor("walking right moves the man", (st) => st.controls.MY0.left > before, 5000);
  await page.keyboard.up("ArrowRight");
  check(s.controls.MY0.left > before, `walking right moves the man (${before} -> ${s.controls.MY0.left})`);
  await page.keyboard.press("KeyA");  // pause, so the checks below see a still stage... and resume
  await page.keyboard.press("KeyA");

  // Away and back.
  const brightness = () => page.evaluate(() => {
    const c = document.getElementById("screen");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let sum = 0;
    for (let i = 0; i < d.length; i += 4) sum += d[i] + d[i + 1] + d[i + 2];
    return sum / (d.length / 4);
  });
  const lit = await brightness();
  await setHidden(page, true);
  const dimmed = await brightness();
  check(dimmed < 0.8 * lit, `a hidden page shows the stage dimmed under the paused mark (${lit.toFixed(0)} -> ${dimmed.toFixed(0)})`);
  const away = await state();
  await sleep(1200);
  const stillAway = await state();
  check(JSON.stringify(stillAway) === JSON.stringify(away), "nothing moves, not even the clock, while the page is hidden");
  await setHidden(page, false);
  const back = await state();
  check(back.clock - away.clock < 100, `the clock goes on from where it stopped (${away.clock} -> ${back.clock})`);
  s = await waitFor("the stage plays on after the page is shown", (st) => st.module.LastTick > away.module.LastTick, 3000);
  check(s.module.LastTick > away.module.LastTick && s.module.LastTick - away.module.LastTick < 1000,
        "the stage plays on, its frame gate unaware of the time away");

  // The help stands the game still until it is closed, as on the desktop.
  await page.keyboard.press("F1");
  check((await element(page, "#help")).visible, "F1 opens the help dialog");
  const reading = await state();
  await sleep(600);
  check((await state()).clock === reading.clock, "the game waits while the help is open");
  await page.keyboard.press("Escape");
  s = await waitFor("the game goes on once the help is closed", (st) => st.clock > reading.clock, 3000);
  check(!(await element(page, "#help")).visible && s.clock > reading.clock,
        "Escape closes the help and the game goes on");

  // Every recording fixture replayed in the page ends exactly where the
  // runner's replay of the same file ends.
  const recordings = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "recordings");
  for (const name of fs.readdirSync(recordings).filter((f) => /\.rec(\.gz)?$/.test(f)).sort()) {
    const file = path.join(recordings, name);
    const raw = fs.readFileSync(file);
    const text = (name.endsWith(".gz") ? zlib.gunzipSync(raw) : raw).toString("utf8");
    const plain = path.join(os.tmpdir(), `zappolo-web-${process.pid}.rec`);
    fs.writeFileSync(plain, text);
    const run = spawnSync(sim, ["--replay", plain], { encoding: "utf8" });
    fs.unlinkSync(plain);
    const inPage = await page.evaluate((text) => window.zappolo.replay(text), text);
    const simStatus = { 0: "finished", 3: "diverged", 2: "malformed" }[run.status];
    check(inPage.status === simStatus && (inPage.state ?? "") === run.stdout.trim() &&
          inPage.report === run.stderr.trim(),
          `${name} replayed in the page ends as zappolo-sim --replay does (${inPage.status}, ${simStatus})`);
  }

  // The page records the game it plays: what it hands out, taken at any
  // moment, is a whole recording that the runner replays to the very state
  // the page is in at that moment.
  const taken = await page.evaluate(() => ({ text: window.zappolo.recording(), state: window.zappolo.state() }));
  const recorded = path.join(os.tmpdir(), `zappolo-web-recorded-${process.pid}.rec`);
  fs.writeFileSync(recorded, taken.text);
  const replayed = spawnSync(sim, ["--replay", recorded], { encoding: "utf8" });
  pageRecording = taken.text;
  fs.unlinkSync(recorded);
  check(/\n\d+ key Form2 39\b/.test(taken.text) && /\n\d+ click Form1 Command1\b/.test(taken.text),
        "the page's recording holds the keys and the click it was given");
  check(replayed.status === 0, `zappolo-sim --replay plays the page's recording with status 0 (${replayed.status}: ${replayed.stderr.trim()})`);
  // The recording ends on the live clock's reading as it was handed out, and
  // the state is read just after it: the clock alone may have moved on.
  const { clock: replayedClock, ...replayedRest } = replayed.status === 0 ? JSON.parse(replayed.stdout) : {};
  const { clock: pageClock, ...pageRest } = taken.state;
  check(replayed.status === 0 && JSON.stringify(replayedRest) === JSON.stringify(pageRest) &&
          pageClock >= replayedClock && pageClock - replayedClock < 1000,
        `... to the state the page was in, its clock ${replayedClock} beside the page's ${pageClock} ` +
        `(${replayed.stdout.trim().slice(0, 120)})`);

  // Names: the tab says the game and the screen, the canvas is labelled,
  // every button of the page is named in words.
  check(await page.evaluate(() => document.title) === "ZAPPOLO!! – ステージ / Stage", "the tab's title names the game and the stage");
  const names = await page.evaluate(() => ({
    canvas: document.getElementById("screen").getAttribute("aria-label"),
    unnamed: [...document.querySelectorAll("button")]
      .filter((b) => !/\p{L}{2,}/u.test(b.getAttribute("aria-label") ?? b.textContent)).map((b) => b.outerHTML),
  }));
  check(/ZAPPOLO/.test(names.canvas ?? ""), `the canvas is labelled (${names.canvas})`);
  check(names.unnamed.length === 0, `every button is named in words (${names.unnamed.join(" ") || "all"})`);

  // The keyboard alone: on the stage, Tab leaves the game for the title
  // bar's buttons, each with its focus on view; Enter presses the one with
  // the focus, Escape gives the keys back to the game. Each button has its key.
  const focus = () => page.evaluate(() => {
    const e = document.activeElement;
    return { id: e?.id ?? "", ring: e ? getComputedStyle(e).outlineStyle : "none" };
  });
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press("Tab");
  let at = await focus();
  check(at.id === "pad-button" && at.ring !== "none", `Tab on the stage reaches the Pad button, its focus on view (${JSON.stringify(at)})`);
  await page.keyboard.press("Enter");
  check((await padsOf(page)).on === "true", "Enter on the focused Pad button turns pads on");
  const order = [];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press("Tab");
    order.push((await focus()).id);
  }
  check(order.join(" ") === "settings-button help-button fullscreen-button close-button",
        `Tab goes on to 設定, ?, □ and × (${order.join(" ")})`);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  check((await focus()).id === "fullscreen-button", "Shift+Tab goes back");
  await page.keyboard.press("Escape");
  check((await focus()).id === "screen", "Escape hands the keys back to the game's canvas");
  const walking = await state();
  await page.keyboard.press("F2");
  s = await state();
  check((await padsOf(page)).on === "false" && s.vars.DirKey === walking.vars.DirKey,
        "F2 turns pads off, and the game never sees it");
  await page.keyboard.press("F2");
  await page.keyboard.press("F2");
  check((await padsOf(page)).on === "false", "F2 again turns them on, and again off");

  // F4, as the × button, ends the game as closing the window does; the
  // keyboard is the page's again, its focus on "Play again".
  await page.keyboard.press("F4");
  s = await waitFor("F4 ends the game", (st) => st.ended);
  check(s.ended && (await element(page, "#ended")).visible, "F4 ends the game and the page says so");
  check((await element(page, "#again-button")).visible, "the page offers to play again");
  at = await focus();
  check(at.id === "again-button" && at.ring !== "none", `the focus is on Play again, on view (${JSON.stringify(at)})`);
  check(await page.evaluate(() => document.title) === "ZAPPOLO!! – 終わり / Ended", "the tab's title says the game has ended");
  // A click on the line above sets where Tab starts from, as a player would.
  const line = await element(page, "#ended p");
  await page.mouse.click(line.x + 4, line.y + line.height / 2);
  check((await focus()).id !== "again-button", "a click beside it takes the focus off Play again");
  await page.keyboard.press("Tab");
  check((await focus()).id === "again-button", "Tab from the ended page reaches Play again");
  await page.keyboard.press("Enter");
  s = await poll(page, () => (window.zappolo?.firstFrameMs ? window.zappolo.state() : null), (st) => st?.ended === false, 10000);
  check(s?.screen === "Form4" && await page.evaluate(() => document.title) === "ZAPPOLO!! – タイトル / Title",
        "Enter on Play again starts the game again on its title screen");

  // A HiDPI screen: one canvas pixel to a device pixel, so the scale counts
  // device pixels, and a click still lands on the button under it.
  // Storage is refused there: the page plays all the same.
  const refuseStorage = () => Object.defineProperty(window, "localStorage", {
    configurable: true, get: () => { throw new DOMException("refused", "SecurityError"); } });
  const hidpi = await browser.openPage({ width: 800, height: 600, ratio: 2, init: [refuseStorage] });
  await hidpi.goto(url);
  await started(hidpi);
  const look = await hidpi.evaluate(() => {
    const c = document.getElementById("screen");
    return { scale: window.zappolo.scale(), width: c.width, css: c.getBoundingClientRect().width, state: window.zappolo.state() };
  });
  check(look.width === 2 * look.css && look.scale >= 4,
        `at a device pixel ratio of 2 the canvas has a pixel per device pixel (scale ${look.scale}, ${look.width} px in ${look.css} CSS px)`);
  const hard = look.state.controls["Command1(1)"];
  const box2 = await element(hidpi, "#screen");
  const css = (t) => (Math.floor(t / kTwipsPerPixel) * look.scale) / 2;
  await hidpi.mouse.click(box2.x + css(hard.left) + css(hard.width) / 2, box2.y + css(hard.top) + css(hard.height) / 2);
  const picked = await poll(hidpi, () => window.zappolo.state(), (st) => st.screen === "Form1", 5000);
  check(picked.screen === "Form1" && picked.module.EnemyTop === 8, "at that ratio a click on the hard button starts the hard story");
  await hidpi.click("#pad-button");
  check((await padsOf(hidpi)).on === "true", "with storage refused the Pad button still turns pads on");
  // A click on × ends the game as closing the window does.
  await hidpi.click("#close-button");
  const closed = await poll(hidpi, () => window.zappolo.state(), (st) => st.ended, 5000);
  check(closed.ended && (await element(hidpi, "#ended")).visible, "the close button ends the game and the page says so");

  // A game pad, where the browser can plug one in: the page reads it
  // through navigator.getGamepads() as it would a real pad, with the
  // desktop's rules.
  if (browser.virtualPads) {
    const padPage = await browser.openPage({ width: 1280, height: 900, init: [watchPads] });
    await padPage.goto(url);
    await started(padPage);
    await padPage.evaluate(async () => {
      window.padService = navigator.requestGamepadServiceTest();
      window.padIndex = await padService.addGamepad("test pad", "standard", "", 17, 4, 0, 0, 0);
    });
    // Buttons and axes by the standard mapping's numbers.
    const [A, START, UP, RIGHT, STICK_Y] = [0, 9, 12, 15, 1];
    const button = (b, down) => padPage.evaluate(([b, down]) => padService.newButtonEvent(padIndex, b, down, down), [b, down]);
    const stick = (axis, v) => padPage.evaluate(([axis, v]) => padService.newAxisMoveEvent(padIndex, axis, v), [axis, v]);
    const padState = (pred, ms = 3000) => poll(padPage, () => window.zappolo.state(), pred, ms);
    const focused = (st) => Object.keys(st.controls).find((n) => st.controls[n].focused);
    // Pads off (as the main page left them): a plugged-in pad does nothing.
    await button(RIGHT, true);
    await sleep(300);
    await button(RIGHT, false);
    const offPad = await padState(() => true);
    pads = await padsOf(padPage);
    check(focused(offPad) === "Command1(0)" && pads.on === "false" && pads.listeners === 0 && pads.reads === 0,
          `a pad does nothing while pads are off, and the page touches no pad (${focused(offPad)}, ${JSON.stringify(pads)})`);
    await padPage.click("#pad-button");
    const steps = [
      ["the d-pad moves the title's focus", () => button(RIGHT, true), (st) => focused(st) === "Command1(1)"],
      ["", () => button(RIGHT, false), () => true],
      ["the left stick moves the focus back", () => stick(STICK_Y, -1), (st) => focused(st) === "Command1(0)"],
      ["", () => stick(STICK_Y, 0), () => true],
      ["the left stick moves it on again", () => stick(STICK_Y, 0.9), (st) => focused(st) === "Command1(1)"],
      ["", () => stick(STICK_Y, 0), () => true],
      ["A presses the focused hard button", () => button(A, true), (st) => st.screen === "Form1" && st.module.EnemyTop === 8],
      ["", () => button(A, false), () => true],
      ["Start presses the story's Skip", () => button(START, true), (st) => st.screen === "Form2"],
      ["", () => button(START, false), () => true],
      ["the stage's opening scroll ends", () => null, (st) => st.module.Room >= 1 && st.controls.Timer1.enabled],
    ];
    let st = null;
    for (const [what, act, pred] of steps) {
      await act();
      st = await padState(pred, 20000);
      if (what) check(pred(st), `a pad: ${what}`);
    }
    const from = st.controls.MY0.left;
    await button(RIGHT, true);
    st = await padState((st) => st.controls.MY0.left > from);
    check(st.controls.MY0.left > from, `a pad: the d-pad walks the man right (${from} -> ${st.controls.MY0.left})`);
    await button(RIGHT, false);
    await button(UP, true);  // any other key stops the walk
    await button(UP, false);
    // A held lunges again at the keyboard's repeat rate: a lunge request
    // (Action 1) is cleared by the next step, so one seen well after the
    // press is a repeat.
    const lunge = (st) => st.vars.Action === 1;
    await button(A, true);
    await sleep(300);
    check(lunge(await padState(lunge)), "a pad: a held A lunges again and again");
    await button(A, false);
    await sleep(300);
    check(!lunge(await padState(lunge, 1000)), "a pad: once A is let go it lunges no more");
    // Turned off, the pad is let go and no longer read; turned on again, the
    // pad already there plays at once.
    await padPage.click("#pad-button");
    const readsOff = (await padsOf(padPage)).reads;
    await button(A, true);
    check(!lunge(await padState(lunge, 1000)), "a pad: pads turned off, A no longer lunges");
    pads = await padsOf(padPage);
    check(pads.listeners === 0 && pads.reads === readsOff,
          `pads turned off: no listener left, no pad read (${JSON.stringify(pads)}, ${readsOff} reads before)`);
    await padPage.click("#pad-button");
    check(lunge(await padState(lunge)), "a pad: pads turned on again, the held A lunges");
    await button(A, false);
  }

  // A file of the page that does not come: the page names it in one line,
  // in both its languages, in place of "Loading…" for ever.
  const broken = fs.mkdtempSync(path.join(os.tmpdir(), "zappolo-web-broken-"));
  const missing = ["fonts/fonts.json", `fonts/${fontListing[0].file}`, "zappolo.js", "zappolo.wasm"];
  missing.forEach((file, i) => {
    const dir = path.join(broken, String(i));
    fs.cpSync(pageDir, dir, { recursive: true, filter: (f) => !path.relative(pageDir, f).startsWith("cmake") });
    fs.rmSync(path.join(dir, file));
  });
  const brokenServer = await serve(broken);
  try {
    const lost = await browser.openPage({ width: 800, height: 600 });
    for (const [i, file] of missing.entries()) {
      await lost.goto(`${brokenServer.url}${i}/`);
      const said = await poll(lost, () => document.getElementById("loading").textContent, (t) => !t.includes("…"), 10000);
      const line = await element(lost, "#loading");
      check(line.visible && said === `${file} を読み込めませんでした。 / Could not load ${file}.` &&
            !(await element(lost, "#window")).visible,
            `without ${file} the page says so in one line (${JSON.stringify(said)})`);
    }
  } finally {
    brokenServer.stop();
    fs.rmSync(broken, { recursive: true });
  }

  // Pages that cannot run say why: opened from the disk (the browser's rule
  // for file://), without WebAssembly, with scripts off.
  const noWasm = () => { delete window.WebAssembly; };
  const cases = [["opened from the disk", `file://${path.resolve(pageDir)}/index.html`, {}, /file:\/\//],
                 ["without WebAssembly", url, { init: [noWasm] }, /cannot run WebAssembly/]];
  for (const [what, address, options, said] of cases) {
    const p = await browser.openPage({ width: 800, height: 600, ...options });
    await p.goto(address);
    const line = await poll(p, () => document.getElementById("loading").textContent, (t) => said.test(t ?? ""), 5000);
    check(said.test(line ?? "") && !(await element(p, "#window")).visible, `${what}, the page says why in one line (${line})`);
  }
  if (browser.scriptsOff) {
    const p = await browser.openPage({ width: 800, height: 600, scripts: false });
    await p.goto(url);
    const shown = (await p.locator("main p:visible").allTextContents()).map((t) => t.trim());
    check(shown.length === 1 && /turn scripts on/.test(shown[0]), `with scripts off the page says to turn them on, and nothing else (${shown.join(" | ")})`);
  }
} catch (e) {
  check(false, `the page test ran to its end: ${e.stack}`);
} finally {
  await browser.close();
  server.stop();
}

// The desktop game plays the page's recording back too, on SDL's offscreen
// driver (no display here), in real time to its end: after the browser is
// gone, since the page's game would go on meanwhile.
if (pageRecording !== null) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), "zappolo-web-desktop-"));
  const file = path.join(home, "page.rec");
  fs.writeFileSync(file, pageRecording);
  const { DISPLAY, WAYLAND_DISPLAY, ...env } = process.env;
  const watched = spawnSync(game, ["--replay", file], {
    encoding: "utf8", timeout: 120000,
    env: { ...env, SDL_VIDEODRIVER: "offscreen", XDG_CONFIG_HOME: home, XDG_STATE_HOME: home, XDG_DATA_HOME: home },
  });
  fs.rmSync(home, { recursive: true, force: true });
  check(watched.status === 0, `zappolo --replay plays the page's recording on the desktop with status 0 (${watched.status}: ${(watched.stderr ?? "").trim()})`);
}
process.exit(failed() ? 1 : 0);
