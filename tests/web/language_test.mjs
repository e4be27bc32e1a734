// The page in English and back again, in one of Debian's browsers:
//
//   node language_test.mjs chromium|firefox PAGE_DIR ZAPPOLO_SIM
//
// Proves: the page starts in the design's Japanese; English picked in its
// settings on the title starts it again in English: the game's captions
// (the title's buttons, the window's caption), the page's own words (every
// button's name and title, the tab's title, the settings, the help dialog's
// lines from the game, the key-binding rows and their refusals, the first
// visit's line) hold no Japanese but the language picker's own name of
// it; a reload keeps English; ?lang=ja in the address wins for that
// visit, and English picked there drops it; the game plays in English and
// its recording says so, and zappolo-sim replays it to the state the page is
// in; Japanese picked in mid-game waits for the next game, and the dialog
// says so; the next game is Japanese again.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { browsers } from "./browsers.mjs";
import { check, element, failed, poll, serve, started, waitState } from "./harness.mjs";

const [browserName, pageDir, sim] = process.argv.slice(2);
const server = await serve(pageDir);
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);

const japanese = /[\u3000-\u9fff\uff00-\uffef]/u;
// What a player reads or hears of the page outside the canvas, the dialogs
// and the hidden parts included; the no-script line is only read with
// scripts off, and a part in a language of its own (the picker's name of
// each language) is read in that language.
const pageWords = (page) => page.evaluate(() => {
  const words = [];
  for (const e of document.querySelectorAll("body *")) {
    if (e.closest("noscript") || e.closest("[lang]") !== document.documentElement) continue;
    for (const n of e.childNodes) if (n.nodeType === Node.TEXT_NODE && n.textContent.trim()) words.push(n.textContent.trim());
    for (const a of ["title", "aria-label"]) if (e.hasAttribute(a)) words.push(e.getAttribute(a));
  }
  return { lang: document.documentElement.lang, title: document.title, words };
});
// The page after a new start, once it shows the game in `lang`.
const startedIn = (page, lang) =>
  poll(page, () => (window.zappolo?.firstFrameMs != null ? document.documentElement.lang : null), (l) => l === lang, 20000);
const caption = (s, control) => s.controls[control]?.caption;
const ask = (page, f, arg) => page.evaluate(f, arg);
const settingsOpen = (page) => poll(page, () => document.getElementById("settings").open, (o) => o, 5000);
// The page's shown texts that the browser drew, wholly or in part, in a
// font the page did not bring: a machine without that font would show
// boxes there. Only Chromium tells (null elsewhere).
async function borrowedFonts(page) {
  if (!browser.fontsDrawn) return null;
  return (await browser.fontsDrawn(page)).filter(({ fonts }) => fonts.some((f) => !f.isCustomFont))
    .map(({ text, fonts }) => `${text} in ${fonts.map((f) => f.familyName).join(", ")}`);
}
const fontsChecked = async (page, what) => {
  const borrowed = await borrowedFonts(page);
  if (borrowed === null) console.log(`(${browserName} does not say which fonts it drew ${what} in)`);
  else check(borrowed.length === 0, `${what}: every text in the page's own fonts (${borrowed.slice(0, 2).join(" | ")})`);
};
// As a player picks a language: the settings button, the Language label
// (which puts the focus on its list), an arrow key through the list.
async function pickLanguage(page, arrow) {
  await page.click("#settings-button");
  check(await settingsOpen(page), "the settings button opens the settings");
  await page.click('label[for="language-setting"]');
  await page.keyboard.press(arrow);
}

try {
  const page = await browser.openPage({ width: 1280, height: 900, firstVisit: true });
  await page.goto(server.url);
  await started(page);
  let s = await waitState(page, "the title shows", (st) => st.screen === "Form4");
  let seen = await pageWords(page);
  const choices = await ask(page, () => [...document.querySelectorAll("#language-setting option")]
    .map((o) => `${o.value}:${o.lang}:${o.textContent}`).join(" "));
  check(seen.lang === "ja" && caption(s, "Command1(0)") === "楽にはじめる",
        `the page starts in Japanese (${seen.lang}, ${caption(s, "Command1(0)")})`);
  check(choices === "ja:ja:日本語 en:en:English", `the settings offer each language in its own words (${choices})`);
  await page.click("#settings-button");
  await settingsOpen(page);
  await fontsChecked(page, "the Japanese title and settings");
  await page.keyboard.press("Escape");

  // --- English, picked on the title: the page starts again in it. ------------------------
  await pickLanguage(page, "ArrowDown");
  check(await startedIn(page, "en") === "en", "English picked on the title starts the page again in English");
  s = await waitState(page, "the title shows in English", (st) => st.screen === "Form4");
  check(caption(s, "Command1(0)") === "Start easy" && caption(s, "Command1(1)") === "Start hard" &&
        caption(s, "Label2") === "Press F1 for help",
        `the title's buttons and hint are English (${caption(s, "Command1(0)")}, ${caption(s, "Label2")})`);
  seen = await pageWords(page);
  const notEnglish = seen.words.filter((w) => japanese.test(w));
  check(seen.words.length > 40 && notEnglish.length === 0,
        `none of the page's ${seen.words.length} words and names is Japanese (${notEnglish.slice(0, 3).join(" | ")})`);
  check(seen.title === "ZAPPOLO!! – Title" && (await element(page, "#caption")).text === "ZAPPOLO!",
        `the tab is "${seen.title}", the title bar "${(await element(page, "#caption")).text}"`);
  const words = await ask(page, () => ({
    settings: document.getElementById("settings-button").textContent,
    speed: document.querySelector('label[for="speed-setting"]').textContent,
    help: document.getElementById("help-text").textContent,
    keys: [...document.querySelectorAll("#keys-list p")].map((p) => p.textContent).join(" | "),
    first: document.getElementById("first-help").textContent,
  }));
  check(words.settings === "Settings" && words.speed === "Game speed", "the settings are in English");
  check(words.help.includes("ZAPPOLO!!  Help") && words.help.includes("Start easy: five enemies"),
        "the help dialog's lines are the game's English help");
  check(words.keys.startsWith("Walk left: ") && words.keys.includes("Lunge: "), `the key rows are English (${words.keys})`);
  check(words.first.includes("walk") && words.first.includes("F4 quits"), `the first visit's line is English (${words.first})`);
  // A key refused while binding: the game words it in the page's language.
  await page.click("#help-button");
  await poll(page, () => document.getElementById("help").open, (o) => o, 5000);
  await page.click('#keys-list [data-setting="key_lunge"]');
  await page.keyboard.press("ArrowLeft");
  const refused = await poll(page, () => document.getElementById("keys-problem").textContent, (t) => t !== "", 5000);
  check(/is already the key to walk left/.test(refused ?? ""), `a key taken twice is refused in English (${refused})`);
  await fontsChecked(page, "the English help");
  await page.keyboard.press("Escape");
  await poll(page, () => document.getElementById("help").open, (o) => !o, 5000);

  // --- Kept; the address wins for a visit. ----------------------------------------------
  await page.goto(server.url);
  check(await startedIn(page, "en") === "en", "a reload keeps English");
  await page.goto(`${server.url}?lang=ja`);
  check(await startedIn(page, "ja") === "ja", "?lang=ja in the address shows Japanese for that visit");
  await page.click("#settings-button");
  await settingsOpen(page);
  check(await ask(page, () => document.getElementById("language-setting").value) === "ja",
        "the settings show the visit's Japanese");
  await page.keyboard.press("Escape");
  await pickLanguage(page, "ArrowDown");
  check(await startedIn(page, "en") === "en", "English picked there starts the page again in English ...");
  check(await ask(page, () => location.search) === "", "... at an address that no longer asks for Japanese");

  // --- It plays in English, and its recording says so. ------------------------------------
  await waitState(page, "the title shows", (st) => st.screen === "Form4");
  await page.keyboard.press(" ");
  s = await waitState(page, "Space starts the story", (st) => st.screen === "Form1");
  check(caption(s, "Command1") === "Skip", "the story shows in English");
  const taken = await ask(page, () => ({ state: window.zappolo.state(), text: window.zappolo.recording() }));
  const recorded = path.join(os.tmpdir(), `zappolo-web-english-${process.pid}.rec`);
  fs.writeFileSync(recorded, taken.text);
  const replayed = spawnSync(sim, ["--replay", recorded], { encoding: "utf8" });
  fs.unlinkSync(recorded);
  check(/^ZAPPOLO recording 1\nprogram [^\n]+\nlanguage en\nseed \d+\n/.test(taken.text),
        "the page's recording says the game is in English");
  // The clock is read once for the state and once more for the recording's
  // end: a millisecond may pass between the two.
  const { clock: endClock, ...replayedState } = JSON.parse(replayed.stdout || "{}");
  const { clock: pageClock, ...pageState } = taken.state;
  check(replayed.status === 0 && JSON.stringify(replayedState) === JSON.stringify(pageState) &&
        endClock >= pageClock && endClock - pageClock < 1000,
        `zappolo-sim --replay plays it to the state the page is in (${replayed.status}: ${replayed.stderr.trim()}, ` +
        `clock ${endClock} at ${pageClock})`);

  // --- Japanese, picked in mid-game: for the next game. ------------------------------------
  await pickLanguage(page, "ArrowUp");
  const next = await poll(page, () => {
    const note = document.getElementById("language-next");
    return note.hidden ? null : note.textContent;
  }, (t) => t !== null, 5000);
  check(next === "The next game shows this language.", `the dialog says the next game takes it (${next})`);
  await fontsChecked(page, "the English story and settings, with Japanese picked");
  check(await ask(page, () => [document.documentElement.lang, window.zappolo.state().screen].join(" ")) === "en Form1",
        "the story goes on in English");
  check(await ask(page, () => localStorage.getItem("zappolo.lang")) === "ja", "the page keeps Japanese for later");
  await page.keyboard.press("Escape");
  await poll(page, () => document.getElementById("settings").open, (o) => !o, 5000);
  await page.keyboard.press("F4");
  await waitState(page, "F4 ends the game", (st) => st.ended);
  await page.click("#again-button");
  check(await startedIn(page, "ja") === "ja", "Play again starts the next game in Japanese");
  s = await waitState(page, "the title shows in Japanese", (st) => st.screen === "Form4");
  seen = await pageWords(page);
  check(caption(s, "Command1(0)") === "楽にはじめる" && seen.title === "ZAPPOLO!! – タイトル / Title" &&
        (await element(page, "#settings-button")).text === "設定",
        `the title and the page are Japanese again (${seen.title})`);
} catch (e) {
  check(false, `the language test ran to its end: ${e.stack}`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
