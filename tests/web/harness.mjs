// What every page test shares: its checks and their count, the page's own
// server (serve.mjs), polling the page, and the state line of the game in it.
export { serve } from "./serve.mjs";

let failures = 0;
export function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures += 1;
  return ok;
}
export const failed = () => failures;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls the page until pred(answer) holds or ms have passed; the last answer.
export async function poll(page, ask, pred, ms, arg = null) {
  const until = Date.now() + ms;
  for (;;) {
    const answer = await page.evaluate(ask, arg).catch(() => null);
    if (pred(answer) || Date.now() > until) return answer;
    await sleep(50);
  }
}

// The game's state line once pred holds; a failed check naming `what` if it
// never does.
export async function waitState(page, what, pred, ms = 20000) {
  const s = await poll(page, () => window.zappolo.state(), (st) => st !== null && pred(st), ms);
  if (!s || !pred(s)) check(false, `${what} (last state: ${JSON.stringify(s).slice(0, 400)})`);
  return s;
}

// The first frame's time after navigation, once it has been drawn.
export const started = (page, ms = 10000) =>
  poll(page, () => window.zappolo?.firstFrameMs ?? null, (t) => t !== null, ms);

// What the tests read of an element, asked of the page itself so that both
// drivers answer alike.
export const element = (page, selector) => page.evaluate((selector) => {
  const e = document.querySelector(selector);
  const r = e.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height, text: e.textContent,
           visible: e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden" };
}, selector);

// Where a control of the screen on view lies on the page, in CSS pixels:
// its box, and its centre.
export const kTwipsPerPixel = 15;
export async function onPage(page, control) {
  const box = await element(page, "#screen");
  const [scale, ratio] = await page.evaluate(() => [window.zappolo.scale(), window.devicePixelRatio]);
  const px = (twips) => (Math.floor(twips / kTwipsPerPixel) * scale) / ratio;
  const x = box.x + px(control.left), y = box.y + px(control.top);
  return { x, y, width: px(control.width), height: px(control.height),
           cx: x + px(control.width) / 2, cy: y + px(control.height) / 2 };
}

// Headless browsers never hide a tab by themselves, so the page is told so
// as a browser tells it: document.hidden and the visibilitychange event.
export const setHidden = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);
