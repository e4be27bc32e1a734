// The best scores in the page, in one of Debian's browsers:
//
//   node scores_test.mjs chromium|firefox PAGE_DIR
//
// Proves: an easy game played by keys (lunges until it has points, then
// standing still to game over) enters the table the page keeps the moment
// its result screen shows; the panel opens beside the canvas with the new
// row picked out and its name field holding the keys (a blank typed there
// does not press the result screen's quit button); the name typed is kept
// as it goes; a damaged stored table is set aside under a key of its own,
// said in the panel, and its good rows go on; the page's recording notes
// the entry and replays to its points; a reload shows no panel until the
// next result. SCORES_SHOTS=DIR keeps a screenshot of the panel.
import fs from "node:fs";
import path from "node:path";
import { browsers } from "./browsers.mjs";
import { check, element, failed, poll, serve, sleep, started, waitState } from "./harness.mjs";

const [browserName, pageDir] = process.argv.slice(2);
const server = await serve(pageDir);
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);

const kKey = "zappolo.best-scores";
const kDamaged = "ZAPPOLO best scores 1\neasy 3 1 2026-01-02T03:04:05 100 OLD\neasy banana\n";

try {
  const page = await browser.openPage({ width: 1600, height: 900 });
  await page.goto(server.url);
  await started(page);
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [kKey, kDamaged]);
  check(!(await element(page, "#scores")).visible, "no panel before a game has ended");

  await page.keyboard.press(" ");  // the easy start holds the focus
  await waitState(page, "Space starts the easy story", (s) => s.screen === "Form1");
  await page.keyboard.press(" ");  // Skip
  await waitState(page, "Space skips to the stage", (s) => s.screen === "Form2");
  const until = Date.now() + 90000;
  let s = await page.evaluate(() => window.zappolo.state());
  while (s.module.Score === 0 && Date.now() < until) {
    await page.keyboard.press("z");
    await sleep(200);
    s = await page.evaluate(() => window.zappolo.state());
  }
  check(s.module.Score > 0, `lunges score points (${s.module.Score})`);
  s = await waitState(page, "standing still, the game ends on the result screen", (st) => st.screen === "Form3", 150000);
  const points = s.module.Score, stage = s.module.Stage;

  const panel = await element(page, "#scores"), game = await element(page, "#window");
  check(panel.visible && panel.x >= game.x + game.width, `the panel shows beside the canvas (${panel.x} from ${game.x + game.width})`);
  const shown = await page.evaluate(() => ({
    focus: document.activeElement?.id,
    row: [...document.querySelectorAll("#scores tr.naming td")].map((td) => td.textContent),
    trouble: document.getElementById("scores-trouble").textContent,
    tables: [...document.querySelectorAll("#scores caption")].map((c) => c.textContent),
  }));
  check(shown.focus === "scores-name", `the name field holds the keyboard (${shown.focus})`);
  check(shown.row[2] === String(points) && shown.row[3] === String(stage) && shown.row[0] === "1",
        `the game's row is picked out first: ${points} points, stage ${stage} (${shown.row.join("|")})`);
  check(shown.tables.length === 2, `both difficulties' tables are shown (${shown.tables.join(" / ")})`);
  const aside = await page.evaluate((key) => localStorage.getItem(`${key}.bad-1`), kKey);
  check(aside === kDamaged, "the damaged table was set aside under its own key, unchanged");
  check(shown.trouble.includes(`${kKey}.bad-1`), `the panel says so (${shown.trouble})`);

  for (const key of ["m", "i", " ", "k", "a"]) await page.keyboard.press(key);
  const kept = await poll(page, (key) => localStorage.getItem(key), (t) => t?.includes(" mi ka\n"), 5000, kKey);
  const lines = (kept ?? "").split("\n");
  const row = lines.find((l) => l.startsWith(`easy ${points} ${stage} `)) ?? "";
  check(/^easy \d+ \d+ \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d 100 mi ka$/.test(row), `the typed name is kept with the row (${row})`);
  check(lines.includes("last_name mi ka"), "and offered for the next game");
  check(lines.some((l) => l.startsWith("easy 3 1 2026-01-02T03:04:05 100 OLD")), "the damaged table's good row went on");
  s = await page.evaluate(() => window.zappolo.state());
  check(s.screen === "Form3" && !s.ended, "keys typed in the field never reached the game (the blank pressed no quit)");
  await page.keyboard.press("Enter");
  if (process.env.SCORES_SHOTS)
    fs.writeFileSync(path.join(process.env.SCORES_SHOTS, `scores_page_${browserName}.png`), await page.screenshot());
  check(await page.evaluate(() => document.activeElement?.id) === "screen", "Enter hands the keyboard back to the game");

  const recording = await page.evaluate(() => window.zappolo.recording());
  const note = recording.split("\n").find((l) => l.startsWith("# score ")) ?? "";
  check(note.startsWith(`# score easy ${points} ${stage} `) && row.includes(note.split(" ")[5]),
        `the recording notes the entry (${note})`);
  const replayed = await page.evaluate((text) => window.zappolo.replay(text), recording);
  const end = JSON.parse(replayed.state ?? "null")?.module;
  check(replayed.status === "finished" && end?.Score === points && end?.Stage === stage && end?.EnemyTop === 4,
        `the recording replays to the noted points and stage on the easy start (${replayed.status}, ${JSON.stringify(end)})`);

  await page.goto(server.url);
  await started(page);
  check(!(await element(page, "#scores")).visible, "after a reload no panel shows until the next result");
} catch (e) {
  check(false, `the test ran to its end (${e.stack ?? e})`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
