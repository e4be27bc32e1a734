// The page's own keys and its first visit, in one of Debian's browsers:
//
//   node keys_test.mjs chromium|firefox PAGE_DIR
//
// Proves: on the first visit a line under the game says how to play with the
// keys in force and how to quit, until the first stage shows, and never on
// the next visit; in the help dialog the player binds the lunge to Space
// (the help, the touch control and the line then name Space), and binding
// Space to the pause as well, or F1 to anything, is refused with a message
// naming both uses while the keys stay as they were; Escape leaves a key
// button as it was. In the game, Space still presses the title's button,
// and on the stage Space lunges: the page's recording holds the design's
// Z (90) for it, and Z, whose job went to Space, arrives as any other key.
// The keys are kept for the next visit; "back to the game's own keys" puts
// the design's back.
import { browsers } from "./browsers.mjs";
import { check, element, failed, onPage, poll, serve, started, waitState } from "./harness.mjs";

const [browserName, pageDir] = process.argv.slice(2);
const server = await serve(pageDir);
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);

const keyButton = (page, setting) => page.evaluate((setting) =>
  document.querySelector(`#keys-list [data-setting="${setting}"]`)?.textContent ?? null, setting);
const helpText = (page) => page.evaluate(() => document.getElementById("help-text").innerText);
const problem = (page) => page.evaluate(() => document.getElementById("keys-problem").textContent);
const lunge = (page) => page.evaluate(() => {
  const b = document.querySelector('#touch button[data-stage="key_lunge"]');
  return { key: b.dataset.key, code: b.dataset.code, label: b.querySelector("small").textContent };
});
// Asks for a new key on the button of `setting` and presses `key`.
// The button is scrolled into view first: the help scrolls inside its
// dialog, and not every driver's click scrolls there by itself.
async function bind(page, setting, key) {
  await page.evaluate((s) => document.querySelector(`#keys-list [data-setting="${s}"]`).scrollIntoView({ block: "center" }),
                      setting);
  await page.click(`#keys-list [data-setting="${setting}"]`);
  await poll(page, (s) => document.querySelector(`#keys-list [data-setting="${s}"]`).textContent,
             (t) => t !== null && t.includes("…"), 3000, setting);
  await page.keyboard.press(key);
}

try {
  const page = await browser.openPage({ width: 1280, height: 900, firstVisit: true });
  page.on("pageerror", (e) => check(false, `the page threw: ${e.message}`));
  await page.goto(server.url);
  await started(page);

  // --- The first visit's line --------------------------------------------------------
  let line = await element(page, "#first-help");
  check(line.visible && line.text.includes("← →") && line.text.includes("Z") && line.text.includes("F4"),
        `the first visit says how to play and quit: "${line.text}"`);

  // --- Binding in the help dialog ------------------------------------------------------
  await page.keyboard.press("F1");
  check((await element(page, "#help")).visible, "F1 opens the help with the keys in it");
  check(await keyButton(page, "key_lunge") === "Z" && await keyButton(page, "key_left") === "←",
        "the key buttons show the design's keys");
  await bind(page, "key_lunge", " ");
  check(await keyButton(page, "key_lunge") === "Space" && await problem(page) === "",
        "Space is bound to the lunge");
  check((await helpText(page)).includes("Space: 突き / lunge"), "the help names Space for the lunge");
  const control = await lunge(page);
  check(control.key === " " && control.code === "Space" && control.label === "Space",
        `the touch lunge sends Space (${JSON.stringify(control)})`);
  check((await element(page, "#first-help")).text.includes("Space"), "the first visit's line names Space");

  await bind(page, "key_pause", " ");
  let said = await problem(page);
  check(said.includes("Space") && said.includes("突き") && said.includes("lunge"),
        `a second use of Space is refused, naming both: "${said}"`);
  check(await keyButton(page, "key_pause") === "A", "the pause stays on A");
  await bind(page, "key_stall", "F1");
  said = await problem(page);
  check(said.includes("F1") && said.includes("help"), `F1 is refused as the help's: "${said}"`);
  check(await keyButton(page, "key_stall") === "X", "the stall stays on X");
  await bind(page, "key_stall", "Escape");
  check((await element(page, "#help")).visible && await keyButton(page, "key_stall") === "X",
        "Escape leaves the key as it was and the help open");
  const kept = await page.evaluate(() => localStorage.getItem("zappolo.keys"));
  check(kept === JSON.stringify({ key_lunge: "Space" }), `only the good binding is kept (${kept})`);
  await page.keyboard.press("Escape");  // closes the help

  // --- Playing with it ----------------------------------------------------------------
  await page.keyboard.press(" ");
  let s = await waitState(page, "Space still starts the story", (st) => st.screen === "Form1");
  const skip = await onPage(page, s.controls.Command1);
  await page.mouse.click(skip.cx, skip.cy);
  s = await waitState(page, "the stage after the blinds", (st) => st.screen === "Form2");
  line = await element(page, "#first-help");
  check(!line.visible, "the first visit's line goes once the first stage shows");
  await page.keyboard.press(" ");
  await page.keyboard.press("KeyZ");
  const stageKeys = (await page.evaluate(() => window.zappolo.recording())).split("\n")
    .filter((l) => / key Form2 /.test(l)).map((l) => Number(l.split(" ")[3]));
  check(stageKeys.length === 2 && stageKeys[0] === 90 && stageKeys[1] >= 256,
        `on the stage Space arrives as Z (90) and Z as any other key (${stageKeys.join(" ")})`);

  // --- The next visit ----------------------------------------------------------------
  await page.keyboard.press("F4");  // ends the game: leaving it mid-game would ask first
  await poll(page, () => document.getElementById("ended").hidden, (hidden) => hidden === false, 5000);
  await page.goto(server.url);
  await started(page);
  check(!(await element(page, "#first-help")).visible, "the next visit shows no first-visit line");
  await page.keyboard.press("F1");
  check(await keyButton(page, "key_lunge") === "Space", "the next visit keeps Space for the lunge");
  // The help has grown past the dialog's height: the player scrolls down to
  // the button (Firefox would click the dialog's edge over it).
  await page.evaluate(() => document.getElementById("keys-design").scrollIntoView({ block: "center" }));
  await page.click("#keys-design");
  check(await keyButton(page, "key_lunge") === "Z" && (await helpText(page)).includes("Z: 突き / lunge"),
        "back to the game's own keys: Z lunges again");
  check(await page.evaluate(() => localStorage.getItem("zappolo.keys")) === null, "nothing of them is kept");
  await browser.closePage(page);
} catch (e) {
  check(false, `the test itself failed: ${e.stack ?? e}`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
