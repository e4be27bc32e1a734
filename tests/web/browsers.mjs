// The two browsers the page is tested in, both Debian's own and headless,
// with no browser downloaded: Chromium driven by playwright-core, Firefox
// ESR by puppeteer-core over WebDriver BiDi (playwright cannot drive a stock
// Firefox). Each opens pages that answer the same calls the tests make:
// goto, evaluate with one argument, keyboard.down/up/press, mouse.click,
// click(selector), screenshot() (in device pixels) and on("pageerror");
// openPage's `touch` makes a touch screen (a phone's or a tablet's, with
// its pointer coarse), `scripts: false` a browser with scripts turned off
// (where scriptsOff says it can); touch(page) puts fingers on a page and
// closePage(page) closes it; Chromium's fontsDrawn(page) names the fonts
// each shown text was drawn in; openPage's `init` functions run in
// every document of the page before its own scripts, after the `stored`
// names and values are put in its storage, as a player's earlier visits
// leave them; the page's first visit is over there (unless `firstVisit`),
// so that the first visit's line is shown only to the test of it. Firefox can also plug in a game pad
// (virtualPads): a device added to its own gamepad service through the
// service's test interface, which it opens only to a browser run for
// automation that reaches no address but this machine's.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { atExit, runNow } from "./at_exit.mjs";

// What the page keeps in the browser; the blank document a page starts on
// has no storage.
const store = (entries) => {
  try {
    for (const [name, value] of entries) localStorage.setItem(name, value);
  } catch {}
};
const storedEntries = (firstVisit, stored) =>
  Object.entries(firstVisit ? stored : { "zappolo.seen": "yes", ...stored });

const installed = (name) => execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();

async function chromium() {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || installed("chromium"),
    chromiumSandbox: process.getuid?.() !== 0,  // Chromium will not start as root with its sandbox
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  return {
    version: browser.version(),
    scriptsOff: true,
    async openPage({ width, height, ratio = 1, touch = false, scripts = true, firstVisit = false, stored = {}, init = [] }) {
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio,
                                                 hasTouch: touch, isMobile: touch, javaScriptEnabled: scripts });
      const page = await context.newPage();
      await page.addInitScript(store, storedEntries(firstVisit, stored));
      for (const f of init) await page.addInitScript(f);
      return page;
    },
    // Touches as the browser's own, through its DevTools protocol: one
    // finger at a time, put down, moved and lifted.
    async touch(page) {
      const cdp = await page.context().newCDPSession(page);
      const send = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      return {
        async start(x, y) {
          await send("touchStart", [{ x, y, id: 0 }]);
          return { move: (x, y) => send("touchMove", [{ x, y, id: 0 }]), end: () => send("touchEnd", []) };
        },
      };
    },
    closePage: (page) => page.context().close(),
    // The fonts the browser drew the page's shown texts in, through its
    // DevTools protocol (Firefox answers no such question): one
    // { text, fonts: [{ familyName, isCustomFont, glyphCount }] } for each
    // element whose own text is on view.
    async fontsDrawn(page) {
      const cdp = await page.context().newCDPSession(page);
      try {
        await cdp.send("DOM.enable");
        await cdp.send("CSS.enable");
        const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
        const { nodeIds } = await cdp.send("DOM.querySelectorAll", { nodeId: root.nodeId, selector: "body *" });
        const drawn = [];
        for (const nodeId of nodeIds) {
          const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
          if (!fonts.length) continue;
          const { outerHTML } = await cdp.send("DOM.getOuterHTML", { nodeId });
          drawn.push({ text: outerHTML.slice(0, 120), fonts });
        }
        return drawn;
      } finally {
        await cdp.detach();
      }
    },
    touchAnnounced: true,  // its touch pages say they have a touch screen (navigator.maxTouchPoints)
    close: () => browser.close(),
  };
}

async function firefox() {
  const { default: puppeteer } = await import("puppeteer-core");
  // A profile of our own, removed once the browser has gone: puppeteer's
  // own is now and then left behind in the temporary directory.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zappolo-firefox-"));
  const removeProfile = () => fs.rmSync(profile, { recursive: true, force: true });
  atExit(removeProfile);
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX || installed("firefox-esr"),
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      "dom.gamepad.test.enabled": true,
      "security.turn_off_all_security_so_that_viruses_can_take_over_this_computer": true,
    },
    env: { ...process.env, MOZ_DISABLE_NONLOCAL_CONNECTIONS: "1" },
  });
  return {
    version: await browser.version(),
    virtualPads: true,
    async openPage({ width, height, ratio = 1, touch = false, firstVisit = false, stored = {}, init = [] }) {
      const page = await browser.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch });
      await page.evaluateOnNewDocument(store, storedEntries(firstVisit, stored));
      for (const f of init) await page.evaluateOnNewDocument(f);
      return page;
    },
    // Touches through WebDriver BiDi's input actions.
    touch: async (page) => ({ start: (x, y) => page.touchscreen.touchStart(x, y) }),
    closePage: (page) => page.close(),
    touchAnnounced: false,  // its touch pages do not say so: a page knows only from a first touch
    async close() {
      await browser.close();
      runNow(removeProfile);
    },
  };
}

export const browsers = { chromium, firefox };
