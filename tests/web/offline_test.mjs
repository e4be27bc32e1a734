// The page offline and installable, in one of Debian's browsers:
//
//   node offline_test.mjs chromium|firefox PAGE_DIR
//
// Proves: the page's server sends each file with its type and, where the
// browser accepts it, its brotli or gzip twin (never a woff2's), else the
// file itself; the manifest names the game, asks for a standalone window
// with the theme colour and points at 192 and 512 px icons of those sizes;
// the first visit keeps every file of the page, and with the server gone a
// second visit plays; a reload in mid-game asks first and, refused, leaves
// the game as it was, where on the title it asks nothing; a new build put up
// is taken at the next visit, which says so.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { browsers } from "./browsers.mjs";
import { check, failed, poll, serve, sleep, started, waitState } from "./harness.mjs";

const [browserName, builtPage] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const webSource = path.join(here, "..", "..", "frontends", "web");

// A copy of the page of our own, so that a new build can be put up over it.
const pageDir = fs.mkdtempSync(path.join(os.tmpdir(), "zappolo-offline-"));
fs.cpSync(builtPage, pageDir, { recursive: true, filter: (f) => !path.relative(builtPage, f).startsWith("cmake") });
let server = await serve(pageDir);
const url = server.url;

// --- What the server sends --------------------------------------------------------
const get = (file, encoding) => new Promise((resolve, reject) => {
  http.get(`${url}${file}`, { headers: encoding === null ? {} : { "Accept-Encoding": encoding } }, (res) => {
    const chunks = [];
    res.on("data", (c) => chunks.push(c));
    res.on("end", () => resolve({ headers: res.headers, body: Buffer.concat(chunks) }));
  }).on("error", reject);
});
for (const [file, accepts, coding, type] of [
  ["zappolo.wasm", "gzip, deflate, br", "br", "application/wasm"],
  ["zappolo.wasm", "gzip", "gzip", "application/wasm"],
  ["zappolo.wasm", null, undefined, "application/wasm"],
  ["zappolo.wasm", "br;q=0, gzip", "gzip", "application/wasm"],
  ["", "br", "br", "text/html; charset=utf-8"],
  ["manifest.webmanifest", "br", "br", "application/manifest+json"],
  ["fonts/ipamincho.woff2", "gzip, br", undefined, "font/woff2"],
]) {
  const { headers, body } = await get(file, accepts);
  const original = fs.readFileSync(path.join(pageDir, file || "index.html"));
  const sentRight = coding ? fs.readFileSync(path.join(pageDir, `${file || "index.html"}.${coding === "br" ? "br" : "gz"}`)).equals(body)
    : original.equals(body);
  check(headers["content-encoding"] === coding && headers["content-type"] === type && sentRight &&
        headers.vary === "Accept-Encoding" && headers["cache-control"] === "no-cache",
        `${file || "/"} for "${accepts}" goes as ${coding ?? "itself"}, ${type} (${JSON.stringify(headers)})`);
}

// --- The manifest and its icons ------------------------------------------------------
const manifest = JSON.parse(fs.readFileSync(path.join(pageDir, "manifest.webmanifest"), "utf8"));
const pngSize = (file) => {
  const b = fs.readFileSync(path.join(pageDir, file));
  return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`;
};
check(manifest.name === "ZAPPOLO!!" && manifest.display === "standalone" && /^#[0-9a-f]{6}$/i.test(manifest.theme_color),
      "the manifest names the game, a standalone window and a theme colour");
const icons = manifest.icons.map((i) => `${i.sizes}=${pngSize(i.src)}`).sort();
check(icons.join(" ") === "192x192=192x192 512x512=512x512", `the manifest's icons are 192 and 512 px (${icons.join(" ")})`);

// --- Offline ---------------------------------------------------------------------------
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);
try {
  const page = await browser.openPage({ width: 1024, height: 768 });
  page.on("pageerror", (e) => check(false, `no error in the page: ${e.message}`));
  const notice = () => poll(page, () => document.getElementById("notice").textContent, (t) => t !== "", 15000);
  await page.goto(url);
  await started(page);
  const said = await notice();
  const kept = await poll(page, async () => {
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith("zappolo-")));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  }, (k) => k?.length > 10, 10000);
  const files = execFileSync("find", [".", "-type", "f", "-not", "-path", "./cmake/*", "-not", "-name", "*.gz",
                                      "-not", "-name", "*.br", "-not", "-name", "sw.js"], { cwd: pageDir })
    .toString().trim().split("\n").map((f) => f.slice(1));
  const missing = files.filter((f) => !kept?.includes(f));
  check(missing.length === 0 && kept.includes("/"), `the first visit keeps every file of the page (missing: ${missing.join(" ") || "none"})`);
  check(/without a network/.test(said), `the page says it now plays offline (${said})`);

  await server.stop();
  await page.goto(url);
  const offline = await started(page);
  let s = await page.evaluate(() => window.zappolo.state());
  check(offline !== null && s.screen === "Form4", `with the server gone the page comes back (first frame after ${offline?.toFixed(0)} ms)`);
  await page.keyboard.press(" ");
  s = await waitState(page, "Space starts the story offline", (st) => st.screen === "Form1", 5000);
  check(s.screen === "Form1", "offline, the game plays: Space starts the story");

  // A new build put up: taken at the next visit, which says so.
  fs.appendFileSync(path.join(pageDir, "page.css"), "/* the next version */\n");
  execFileSync("/usr/bin/python3", [path.join(webSource, "seal_page.py"), path.join(webSource, "../.."), pageDir]);
  server = await serve(pageDir, server.port);
  await page.keyboard.press("F4");  // the game ended: leaving asks nothing
  await waitState(page, "F4 ends the game", (st) => st.ended, 3000);
  // The page restarts itself on the new version (the visit may be cut
  // short by that).
  await page.goto(url).catch(() => {});
  const said2 = await poll(page, () => document.getElementById("notice").textContent,
                           (t) => /new version/.test(t ?? ""), 30000);
  const update = { notice: said2, css: await page.evaluate(async () => (await fetch("page.css")).text()) };
  check(update?.css.includes("the next version") && /new version/.test(update.notice),
        `the next visit takes the new build and says so (${update.notice})`);
  // Mid-game, a reload asks first; refused, the game goes on.
  // (Last: Firefox, once a question has been refused, no longer looks for
  // a new service worker in that tab.)
  await started(page);
  await page.keyboard.press(" ");
  await waitState(page, "Space starts the story", (st) => st.screen === "Form1", 5000);
  const dialogs = [];
  page.on("dialog", (d) => {
    dialogs.push(d.type());
    d.dismiss().catch(() => {});
  });
  page.evaluate(() => location.reload()).catch(() => {});
  await poll(page, () => true, () => dialogs.length > 0, 3000);
  await sleep(300);
  s = await page.evaluate(() => window.zappolo.state()).catch(() => null);
  check(dialogs.join() === "beforeunload" && s?.screen === "Form1",
        `a reload in mid-game asks first, and refused leaves the game on (${dialogs.join() || "no question"}, ${s?.screen})`);

  await page.keyboard.press("F4");
  await waitState(page, "F4 ends the game", (st) => st.ended, 3000);
  dialogs.length = 0;
  await page.goto(url);
  await started(page);
  await page.goto(url);
  await started(page);
  check(dialogs.length === 0, `leaving the ended game or the title asks nothing (${dialogs.join() || "no question"})`);
} catch (e) {
  check(false, `the offline test ran to its end: ${e.stack}`);
} finally {
  await browser.close();
  await server.stop();
  fs.rmSync(pageDir, { recursive: true, force: true });
}
process.exit(failed() ? 1 : 0);
