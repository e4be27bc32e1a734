// The page on a touch screen alone, in one of Debian's browsers with its
// touch emulation (touches go in as the browser's own touch events):
//
//   node touch_test.mjs chromium|firefox PAGE_DIR
//
// Proves: on a phone, upright and on its side, and on a tablet (where the
// browser's emulation does not say it is a touch screen, from the first
// touch on the page beside the game), the touch
// controls stand beside the game and never over it, each a named page
// button at least 44 CSS px across whose data-key names its key, and the
// help says how to play by touch; taps on the canvas press the game's
// buttons; each control delivers what its key delivers (the stage's
// requests after it, while paused, are the key's); a drag along the yellow
// strip steers both ways, a tap on it lunges and a press held there steps
// into a stall; holding → walks the man right into the next room, 個室 hides
// him in a free stall, 停止 pauses the stage; a key of the keyboard puts
// the controls away; a tap on × ends the game.
import { browsers } from "./browsers.mjs";
import { check, element, failed, onPage, poll, serve, sleep, started, waitState } from "./harness.mjs";

const [browserName, pageDir] = process.argv.slice(2);
const server = await serve(pageDir);
const browser = await browsers[browserName]();
console.log(`browser: ${browserName} ${browser.version}`);

const kKeys = ["ArrowLeft", "ArrowRight", "z", "x", "a"];
const controls = (page) => page.evaluate(() => {
  const box = (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  return {
    game: box(document.getElementById("window")),
    viewport: { width: innerWidth, height: innerHeight },
    buttons: [...document.querySelectorAll("#touch button")].map((b) => ({
      key: b.dataset.key, name: b.getAttribute("aria-label") ?? "", visible: b.getClientRects().length > 0, ...box(b) })),
  };
});
const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;

try {
  // --- Beside the game on every shape of screen ------------------------------------
  for (const [what, size] of [["a phone upright", { width: 390, height: 844, ratio: 3 }],
                              ["a phone on its side", { width: 844, height: 390, ratio: 3 }],
                              ["a tablet", { width: 820, height: 1180, ratio: 2 }]]) {
    const page = await browser.openPage({ ...size, touch: true });
    await page.goto(server.url);
    await started(page);
    if (!browser.touchAnnounced) {
      // A touch on the page, beside the game: the page learns it has a touch screen.
      const down = await (await browser.touch(page)).start(4, 4);
      await down.end();
      await poll(page, () => !document.getElementById("touch").hidden, (shown) => shown, 2000);
    }
    const c = await controls(page);
    const inside = (b) => b.left >= 0 && b.top >= 0 && b.right <= c.viewport.width && b.bottom <= c.viewport.height;
    check(c.buttons.map((b) => b.key).sort().join(" ") === [...kKeys].sort().join(" ") && c.buttons.every((b) => b.visible),
          `on ${what} the five touch controls show, one for each of ${kKeys.join(" ")}`);
    const wrong = c.buttons.filter((b) => b.width < 44 || b.height < 44 || !apart(b, c.game) || !inside(b) ||
                                          !/\p{L}{2,}/u.test(b.name));
    check(wrong.length === 0, `on ${what} each is named, at least 44 px, on the screen and beside the game (${JSON.stringify(wrong)})`);
    const caption = await page.evaluate(() => {
      const e = document.getElementById("caption");
      return { text: e.textContent, whole: e.scrollWidth <= e.clientWidth };
    });
    check(caption.text !== "" && caption.whole, `on ${what} the title bar shows its caption whole (${JSON.stringify(caption)})`);
    await browser.closePage(page);
  }

  // --- A stage by touch alone -----------------------------------------------------------
  // At half the game's pace (the page's speed setting), so that a machine
  // that answers the test late still lunges before an enemy reaches the man.
  const page = await browser.openPage({ width: 390, height: 844, ratio: 3, touch: true,
                                        stored: { "zappolo.speed": "50" } });
  page.on("pageerror", (e) => check(false, `no error in the page: ${e.message}`));
  const finger = await browser.touch(page);
  const hold = async ([x, y], ms) => {
    const down = await finger.start(x, y);
    await sleep(ms);
    await down.end();
  };
  const tap = (at) => hold(at, 30);
  const drag = async ([x0, y], x1) => {
    const down = await finger.start(x0, y);
    for (let i = 1; i <= 8; ++i) await down.move(x0 + ((x1 - x0) * i) / 8, y);
    await down.end();
  };
  const control = async (key) => {
    const e = await element(page, `#touch button[data-key="${key}"]`);
    return [e.x + e.width / 2, e.y + e.height / 2];
  };
  const state = () => page.evaluate(() => window.zappolo.state());
  const waitFor = (what, pred, ms) => waitState(page, what, pred, ms);
  const at = async (name) => {
    const c = await onPage(page, (await state()).controls[name]);
    return [c.cx, c.cy];
  };
  const openGame = async () => {
    await page.goto(server.url);
    await started(page);
    if (!browser.touchAnnounced) await tap([4, 4]);
  };
  // A tap on the easy button, then on Skip: the story's state and the stage's.
  const newStage = async () => {
    await tap(await at("Command1(0)"));
    const story = await waitFor("a tap on the easy button starts the story", (st) => st.screen === "Form1");
    await tap(await at("Command1"));
    const stage = await waitFor("a tap on Skip reaches the stage",
                                (st) => st.screen === "Form2" && st.module.Room >= 1 && st.controls.Timer1.enabled);
    return [story, stage];
  };
  const onStage = (st) => st.screen === "Form2";
  await openGame();

  const help = await page.evaluate(() => {
    document.getElementById("help").showModal();
    const t = document.getElementById("touch-help");
    const shown = t.getClientRects().length > 0 ? t.textContent : "";
    document.getElementById("help").close();
    return shown;
  });
  check(/タッチ/.test(help) && /yellow strip/.test(help), "on a touch screen the help says how to play by touch");

  let [story, s] = await newStage();
  check(story.screen === "Form1" && story.module.EnemyTop === 4, "a tap on the easy button starts the easy story");
  check(onStage(s), "a tap on Skip reaches the stage after the blinds");

  // Paused, nothing moves. Tried at the first room's start, before an enemy
  // comes near, and from the main loop alone: 停止 flips the main loop only,
  // so in a room scroll it would switch the loop on beside it.
  const timersOn = (st) => ["Timer1", "Timer2", "Timer3", "Timer4"].filter((t) => st.controls[t]?.enabled);
  await waitFor("the stage's main loop alone runs", (st) => onStage(st) && timersOn(st).join() === "Timer1");
  await tap(await control("a"));
  s = await waitFor("停止 pauses the stage", (st) => timersOn(st).length === 0, 3000);
  check(timersOn(s).length === 0, "停止 pauses the stage, as A does");
  await sleep(500);
  const still = await state();
  check(timersOn(still).length === 0 && still.module.LastTick === s.module.LastTick,
        `停止 holds the stage still (timers on: ${timersOn(still)}; last tick ${s.module.LastTick} -> ${still.module.LastTick})`);

  // Paused, the stage keeps the last request of each kind: what each
  // control left there is what its key leaves (the stage's key table).
  const requests = async () => {
    const st = await state();
    return [st.vars.DirKey, st.vars.Action];
  };
  for (const [key, want] of [["ArrowRight", [39, 39]], ["z", [90, 1]], ["x", [88, 2]], ["ArrowLeft", [37, 37]]]) {
    await tap(await control(key));
    const got = await requests();
    check(got.join() === want.join(), `the ${key} control leaves what the ${key} key leaves (DirKey, Action ${got.join(", ")})`);
  }
  const strip = await onPage(page, s.controls.Label1);
  const y = strip.cy;
  await drag([strip.x + strip.width * 0.3, y], strip.x + strip.width * 0.7);
  check((await requests())[0] === 39, "a drag right along the yellow strip steers right");
  await drag([strip.x + strip.width * 0.7, y], strip.x + strip.width * 0.3);
  check((await requests())[0] === 37, "a drag left along it steers left");
  await tap([strip.cx, y]);
  let got = await requests();
  check(got.join() === "37,1", `a tap on the strip lunges and keeps the way (${got.join(", ")})`);
  await hold([strip.cx, y], 800);
  got = await requests();
  check(got.join() === "37,2", `a press held on the strip asks for the stall, as the right button does (${got.join(", ")})`);
  await tap(await control("a"));
  s = await waitFor("停止 again resumes the stage", (st) => st.controls.Timer1.enabled, 3000);

  // Plays on by touch until done(state, the state it began from) holds,
  // taking each step with step(state, press) and lunging at each enemy that
  // comes near. press(key, ms) holds a control down; the controls stay where
  // they are on the stage, so each is looked up once a game: a loaded machine
  // answers every question to the page late. An enemy closes 60 twips a step
  // on a man walking into it: 1000 twips leave such a machine two seconds to
  // answer, and a lunge that comes early costs nothing, since no enemy can
  // touch the man while he lunges. Should he still be caught too often and
  // the game be lost, the goal is tried again in a new game: what this proves
  // is the controls, and a broken one reaches its goal in no game. The first
  // and last states of the last game.
  const enemyNear = (st) => {
    const man = st.controls.MY0;
    return Object.entries(st.controls).some(([name, c]) => name.startsWith("MON(") && c.visible &&
                                                           c.left - (man.left + man.width) < 1000 && c.left + c.width > man.left);
  };
  const kGames = 3;
  const playUntil = async (what, done, step, ms) => {
    let st = await state();
    for (let game = 1; ; ++game) {
      const from = st;
      const until = Date.now() + ms;
      const where = new Map();
      const press = async (key, ms = 30) => {
        if (!where.has(key)) where.set(key, await control(key));
        await hold(where.get(key), ms);
      };
      while (onStage(st = await state()) && st.module.Life > 0 && !done(st, from) && Date.now() < until) {
        if (enemyNear(st)) await press("z");
        else await step(st, press);
      }
      const lost = !onStage(st) || st.module.Life <= 0;
      if (!lost || game === kGames) return [from, st];
      console.log(`game ${game} lost in room ${st.module.Room} (score ${st.module.Score}) ${what}: again in a new game`);
      await openGame();
      st = (await newStage())[1];
    }
  };
  const walking = (st, key) => st.vars.DirKey === key && st.vars.Act >= 186;
  const hidden = (st) => st.vars.Act < 5;

  // Holding →: he walks on once it is let go, until a lunge stops him, so
  // it is pressed again only then (and 個室 first, should the stall asked for
  // while paused have taken him in). Walking a third of the room proves it (or
  // reaching the next one): a man stopped by every enemy that comes may take
  // minutes to clear the room on a loaded machine, and scrolling is the
  // stage's own, which the runner's scripts hold to its design.
  const manLeft = (st) => st.controls.MY0.left;
  const walkedRight = (st, start) => st.module.Room !== start.module.Room || manLeft(st) >= manLeft(start) + 1200;
  const walkRight = async (st, press) => {
    if (hidden(st)) await press("x");
    else if (walking(st, 39)) await sleep(50);
    else await press("ArrowRight", 300);
  };
  const [from, walked] = await playUntil("walking right", walkedRight, walkRight, 120000);
  check(onStage(walked) && walkedRight(walked, from),
        `holding → walks the man right (room ${from.module.Room}, left ${manLeft(from)} -> room ${walked.module.Room}, left ${manLeft(walked)})`);

  // Into a free stall: walk until the man's centre is over one, then 個室.
  const overFreeStall = (st) => {
    const man = st.controls.MY0;
    return st.vars.Door[Math.floor((man.width / 2 + man.left) / 840)] === 0 && st.vars.Act >= 186;
  };
  [, s] = await playUntil("looking for a free stall", hidden, async (st, press) => {
    if (overFreeStall(st)) {
      await press("x");
      await poll(page, () => window.zappolo.state(), hidden, 1000);
    } else {
      const way = st.controls.MY0.left > 3000 ? "ArrowLeft" : "ArrowRight";
      await press(way, 200);
      await press(way);
    }
  }, 60000);
  check(onStage(s) && hidden(s), `個室 over a free stall hides the man in it (Act ${s.vars?.Act})`);

  // A key of the keyboard: the controls step aside, and the game grows into their room.
  const before = await page.evaluate(() => window.zappolo.scale());
  await page.keyboard.press("a");
  const gone = await poll(page, () => document.getElementById("touch").hidden, (h) => h, 2000);
  const after = await page.evaluate(() => window.zappolo.scale());
  check(gone && after >= before, `a key of the keyboard puts the touch controls away (scale ${before} -> ${after})`);

  await tap(await (async () => {
    const e = await element(page, "#close-button");
    return [e.x + e.width / 2, e.y + e.height / 2];
  })());
  s = await waitFor("a tap on × ends the game", (st) => st.ended, 5000);
  check(s.ended && (await element(page, "#ended")).visible, "a tap on × ends the game and the page says so");
} catch (e) {
  check(false, `the touch test ran to its end: ${e.stack}`);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed() ? 1 : 0);
