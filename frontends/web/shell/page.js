// The page around the game: loads the game and its fonts side by side,
// starts the WebAssembly game and keeps the framed box (caption, scale,
// close, help, full screen, the game pads' switch, the settings: speed,
// language and screenshots), the page's own keys and the tab's title. The game itself lives in zappolo.wasm; this is only its
// window frame.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const box = $("window"), canvas = $("screen");
  // Opaque, so the compositor blends nothing; desynchronized, so a step's
  // pixels go to the display compositor straight from the canvas, without a
  // frame of the page's own compositor each time: about half the browser's
  // CPU per frame in Chromium. Browsers without the option ignore it.
  const context = canvas.getContext("2d", { alpha: false, desynchronized: true });
  let game = null;     // the wasm module
  let frontEnd = 0;    // its front end, passed back to every call
  let largest = { width: 1, height: 1 };  // every screen's client area fits this at scale 1
  let pads = 0;        // the game's pads, which the Pad button turns on and off
  let screen = null;   // what the page knows of the screen on view (kScreens)
  let screenName = "";  // its design name
  let frame = { width: 1, height: 1 };  // the frame of the screen on view, in device pixels
  let ended = false;

  // The game's name and the screen on view make the tab's title; leaving
  // the story or a stage loses the game, so the page asks first there.
  const kScreens = {
    Form4: { title: "{{page.title.Form4}}", inPlay: false },
    Form1: { title: "{{page.title.Form1}}", inPlay: true },
    Form2: { title: "{{page.title.Form2}}", inPlay: true },
    Form3: { title: "{{page.title.Form3}}", inPlay: false },
  };
  // A word of the texts table with its {name} marks filled in.
  const fill = (text, values) => text.replace(/\{(\w+)\}/g, (mark, name) => values[name] ?? mark);
  const setTitle = (what) => { document.title = fill("{{page.title}}", { screen: what }); };

  // ?scale=N in the address fixes the scale (1 to 16), as ZAPPOLO_SCALE does
  // on the desktop.
  const asked = Number(new URLSearchParams(location.search).get("scale"));
  const fixedScale = Number.isInteger(asked) && asked >= 1 && asked <= 16 ? asked : 0;

  // The room the touch controls take beside the game (landscape) or under
  // it (portrait), with the grid's gaps.
  function touchRoom() {
    if (!window.zappoloTouch?.shown()) return { width: 0, height: 0 };
    const walk = $("touch-walk"), act = $("touch-act"), gap = 12;
    if (matchMedia("(orientation: portrait)").matches)
      return { width: 0, height: Math.max(walk.offsetHeight, act.offsetHeight) + gap };
    return { width: walk.offsetWidth + act.offsetWidth + 2 * gap, height: 0 };
  }

  // The largest integer scale at which the biggest screen and its frame fit
  // the viewport, counted in device pixels so the canvas stays crisp.
  function fittingScale() {
    if (fixedScale) return fixedScale;
    const ratio = window.devicePixelRatio || 1;
    // The frame's sides alone: before the first screen the title bar's
    // buttons, not the canvas, set the box's width.
    const frameW = box.offsetWidth - box.clientWidth || 6;
    const frameH = box.offsetHeight - canvas.offsetHeight || 30;
    const touch = touchRoom();
    const roomW = (window.innerWidth - frameW - touch.width - 8) * ratio;
    const roomH = (window.innerHeight - frameH - touch.height - 8) * ratio;
    return Math.max(1, Math.floor(Math.min(roomW / largest.width, roomH / largest.height)));
  }

  // One canvas pixel to one device pixel. A browser resamples a canvas
  // whose CSS size is not a whole number of CSS pixels, or that does not
  // start on a whole device pixel, however crisply: so the canvas is the
  // frame with a sliver of the window's grey to its right and below, up to
  // the next size that is whole in both (at a device scale of 2, an odd
  // frame gains one device pixel), and the window is nudged by a pixel or
  // two so that the canvas starts on a whole pixel of both.
  function wholeSize(px, ratio) {
    for (let css = Math.ceil(px / ratio - 1e-6), tries = 0; tries < 64; ++css, ++tries) {
      const device = Math.round(css * ratio);
      if (device >= px && Math.abs(css * ratio - device) < 1e-6) return { css, device };
    }
    return { css: px / ratio, device: px };  // a ratio with no whole sizes near: as close as it gets
  }
  function sizeCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = wholeSize(frame.width, ratio), h = wholeSize(frame.height, ratio);
    if (canvas.width !== w.device || canvas.height !== h.device) {
      // Resizing clears the canvas: the frame on view is put back.
      const kept = canvas.width >= frame.width && canvas.height >= frame.height
        ? context.getImageData(0, 0, frame.width, frame.height) : null;
      canvas.width = w.device;
      canvas.height = h.device;
      context.fillStyle = "#c0c0c0";
      context.fillRect(0, 0, w.device, h.device);
      if (kept) context.putImageData(kept, 0, 0);
    }
    canvas.style.width = `${w.css}px`;
    canvas.style.height = `${h.css}px`;
    box.style.left = box.style.top = "0px";
    const r = canvas.getBoundingClientRect();
    box.style.left = `${wholePoint(r.left + window.scrollX, ratio) - (r.left + window.scrollX)}px`;
    box.style.top = `${wholePoint(r.top + window.scrollY, ratio) - (r.top + window.scrollY)}px`;
  }
  // The nearest place that is a whole CSS pixel and a whole device pixel
  // both (Chromium places a canvas's layer on whole CSS pixels).
  function wholePoint(at, ratio) {
    for (let step = 0; step < 32; ++step) {
      const css = Math.round(at) + (step % 2 ? (step + 1) / 2 : -step / 2);
      if (Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6) return css;
    }
    return Math.round(at * ratio) / ratio;
  }

  function rescale() {
    if (!frontEnd) return;
    sizeCanvas();
    game._zp_set_scale(frontEnd, fittingScale());
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }

  // Game pads are off until the player turns them on, and stay as the player
  // left them on the next visit. Storage the browser refuses only forgets.
  let padsKey = "";  // the front end names it (PageFrontEnd::where_file_goes)
  function padsWanted() {
    try {
      return localStorage.getItem(padsKey) === "on";
    } catch {
      return false;
    }
  }
  function showPads(on) {
    const button = $("pad-button");
    button.setAttribute("aria-pressed", String(on));
    button.title = on ? "{{page.pad-button.title-on}}" : "{{page.pad-button.title-off}}";
  }
  function setPads(on) {
    showPads(on);
    try {
      localStorage.setItem(padsKey, on ? "on" : "off");
    } catch {}
    if (pads) game._zp_listen_pads(pads, on ? 1 : 0);
  }
  const togglePads = () => setPads($("pad-button").getAttribute("aria-pressed") !== "true");

  // A string on the module's heap, NUL-terminated, for a call into the
  // game; whoever takes it frees it.
  function toHeap(text) {
    const bytes = new TextEncoder().encode(text);
    const at = game._malloc(bytes.length + 1);
    game.HEAPU8.set(bytes, at);
    game.HEAPU8[at + bytes.length] = 0;
    return at;
  }

  // Calls `entry` of the module with `text` as a C string; answers the JSON
  // the entry answers.
  function callWithText(entry, text) {
    const at = toHeap(text);
    try {
      return JSON.parse(game.UTF8ToString(entry(frontEnd, at)));
    } finally {
      game._free(at);
    }
  }

  // --- The player's own stage keys ---------------------------------------------------
  // Kept as { key_lunge: "Space", ... } by the browser; the game checks a
  // binding (refusing one key for two uses, or a key the page keeps) and
  // names the keys in force, which the help, the touch controls and the
  // first visit's line then show.
  const kKeysKey = "zappolo.keys";
  let keysAsked = {};
  let keysInForce = [];   // the game's answer: [{ setting, does, name, shown, key, code }]
  let keyWanted = null;   // the setting whose button waits for a key
  function storedKeys() {
    try {
      const kept = JSON.parse(localStorage.getItem(kKeysKey) ?? "{}");
      return kept && typeof kept === "object" ? kept : {};
    } catch {
      return {};
    }
  }
  // Asks the game for these bindings, all or none; answers its problems.
  function bindKeys(asked) {
    const names = keysInForce.map(({ setting }) => String(asked[setting] ?? "").replace(/\s/g, ""));
    const answer = callWithText(game._zp_set_keys, names.join("\n"));
    keysInForce = answer.keys;
    showKeys();
    return answer.problems;
  }
  function showKeys() {
    $("keys-list").replaceChildren(...keysInForce.map(({ setting, does, name, shown }) => {
      const row = document.createElement("p"), button = document.createElement("button");
      button.type = "button";
      button.dataset.setting = setting;
      button.textContent = setting === keyWanted ? "{{page.keys.press}}" : shown;
      button.setAttribute("aria-label", `${does}: ${setting === keyWanted ? "{{page.keys.press}}" : name}`);
      button.addEventListener("click", () => {
        keyWanted = setting;
        $("keys-problem").textContent = "";
        showKeys();
        $("keys-list").querySelector(`[data-setting="${setting}"]`).focus();
      });
      row.append(`${does}: `, button);
      return row;
    }));
    for (const control of document.querySelectorAll("#touch button[data-stage]")) {
      const k = keysInForce.find(({ setting }) => setting === control.dataset.stage);
      if (!k) continue;
      control.dataset.key = k.key;
      control.dataset.code = k.code;
      const label = control.querySelector("small.key");
      if (label) label.textContent = k.shown;
    }
    showFirstHelp();
  }
  function keyPressed(e) {
    if (!keyWanted) return;
    e.preventDefault();
    const setting = keyWanted;
    keyWanted = null;
    if (e.code !== "Escape") {
      // A letter or digit as the layout types it, any other key by its place.
      const name = /^[a-z0-9]$/i.test(e.key) ? e.key : e.code;
      const asked = { ...keysAsked, [setting]: name };
      const problems = bindKeys(asked);
      $("keys-problem").textContent = problems.join(" ");
      if (!problems.length) {
        keysAsked = asked;
        try {
          localStorage.setItem(kKeysKey, JSON.stringify(asked));
        } catch {}
      }
    }
    showKeys();
    $("keys-list").querySelector(`[data-setting="${setting}"]`)?.focus();
  }
  function designKeys() {
    keysAsked = {};
    try {
      localStorage.removeItem(kKeysKey);
    } catch {}
    $("keys-problem").textContent = "";
    bindKeys({});
  }

  // --- The first visit ------------------------------------------------------------------
  // How to play in one line, under the game until the first stage shows.
  const kSeenKey = "zappolo.seen";
  let firstVisit = true;
  try {
    firstVisit = localStorage.getItem(kSeenKey) !== "yes";
  } catch {}
  function showFirstHelp() {
    const line = $("first-help");
    line.hidden = !firstVisit;
    if (!firstVisit) return;
    const names = Object.fromEntries(keysInForce.map(({ setting, shown }) => [setting, shown]));
    line.textContent = fill("{{page.first-help}}", names);
  }
  function firstGameStarted() {
    if (!firstVisit) return;
    firstVisit = false;
    showFirstHelp();
    try {
      localStorage.setItem(kSeenKey, "yes");
    } catch {}
  }

  // The best scores are the game's (frontends/web/scores_panel.cpp): the
  // page keeps their text and draws the panel it is handed.
  let namedRow = null;  // the row whose name the panel's field is for
  function showScores(view) {
    $("scores-caption").textContent = view.caption;
    $("scores-trouble").textContent = view.trouble;
    $("scores-trouble").hidden = !view.trouble;
    const tables = view.tables.map((t, which) => {
      const table = document.createElement("table");
      const caption = table.createCaption();
      caption.textContent = t.caption;
      const head = table.createTHead().insertRow();
      for (const h of view.heads) head.append(Object.assign(document.createElement("th"), { textContent: h }));
      const body = table.createTBody();
      t.rows.forEach((cells, place) => {
        const row = body.insertRow();
        if (view.naming?.table === which && view.naming.place === place) row.className = "naming";
        if (!cells[1] && !cells[2]) row.classList.add("empty");
        for (const c of cells) row.insertCell().textContent = c;
      });
      return table;
    });
    $("scores-tables").replaceChildren(...tables);
    if ($("scores").hidden) {
      $("scores").hidden = false;
      document.body.classList.add("scores-shown");
    }
    placeScores();
    const field = $("scores-name"), naming = view.naming;
    const row = naming ? `${naming.table}:${naming.place}` : null;
    $("scores-naming").hidden = !naming;
    if (naming && row !== namedRow) {
      // A new row: its name offered, ready to type over.
      $("scores-hint").textContent = naming.hint;
      field.value = naming.name;
      field.focus();
      field.select();
    }
    namedRow = row;
  }
  // Beside the game where the viewport has room for both, under it where not.
  function placeScores() {
    if ($("scores").hidden) return;
    document.body.classList.remove("scores-under");
    const room = window.innerWidth - box.offsetWidth - 12 - 16;
    document.body.classList.toggle("scores-under", $("scores").offsetWidth > room);
  }
  function nameScore() {
    if (!frontEnd) return;
    const at = toHeap($("scores-name").value);
    try {
      game._zp_name_score(frontEnd, at);
    } finally {
      game._free(at);
    }
  }

  // The settings the game takes when it starts, its speed and its language,
  // are kept for the next visit. Changed on the title, where nothing is
  // lost, the page starts again with them at once; later, the next game
  // takes them, which `note` says until then.
  function takeAtStart(note, inForce) {
    if (screenName === "Form4" && !ended) location.reload();
    else $(note).hidden = inForce;
  }
  // The speed: 100, 75 or 50 percent of the game's pace.
  let speedKey = "";  // the front end names it (web::stored_setting)
  function speedWanted() {
    try {
      const kept = localStorage.getItem(speedKey);
      return ["100", "75", "50"].includes(kept) ? Number(kept) : 100;
    } catch {
      return 100;
    }
  }
  function setSpeed(speed) {
    try {
      localStorage.setItem(speedKey, String(speed));
    } catch {}
    takeAtStart("speed-next", speed === game._zp_speed(frontEnd));
  }
  // The language (language.js keeps it).
  const language = window.zappoloLanguage;
  function setLanguage(code) {
    language.keep(code);
    takeAtStart("language-next", code === language.code);
  }
  function openSettings() {
    if (!frontEnd || ended || $("settings").open) return;
    $("speed-setting").value = String(speedWanted());
    $("speed-next").hidden = speedWanted() === game._zp_speed(frontEnd);
    $("language-setting").value = language.wanted();
    $("language-next").hidden = language.wanted() === language.code;
    $("settings").showModal();
    game._zp_settings_open(frontEnd, 1);
  }

  // F12 or the settings' button: the game draws the screen on view for it
  // (page.saveShot takes it), which becomes a PNG download named by the time
  // it was taken.
  const saveShot = () => frontEnd && !ended && game._zp_save_shot(frontEnd);
  const two = (n) => String(n).padStart(2, "0");
  const shotName = (t) =>
    `zappolo-${t.getFullYear()}${two(t.getMonth() + 1)}${two(t.getDate())}-${two(t.getHours())}${two(t.getMinutes())}${two(t.getSeconds())}.png`;
  function download(image) {
    const shot = document.createElement("canvas");
    shot.width = image.width;
    shot.height = image.height;
    shot.getContext("2d").putImageData(image, 0, 0);
    shot.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = shotName(new Date());
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }, "image/png");
  }
  const openHelp = () => frontEnd && game._zp_open_help(frontEnd);
  const closeGame = () => frontEnd && game._zp_close(frontEnd);

  // What the front end calls (frontends/web/page.cpp).
  const page = {
    start(fe, width, height, padsName) {
      frontEnd = fe;
      padsKey = padsName;
      largest = { width, height };
      // The design's keys first: the answer lists the stage keys in order.
      keysInForce = callWithText(game._zp_set_keys, "").keys;
      keysAsked = storedKeys();
      if (bindKeys(keysAsked).length) keysAsked = {};  // kept by another version, say: the design's
      $("loading").hidden = true;
      box.hidden = false;
      return fittingScale();
    },
    showScreen(name, caption, width, height) {
      screen = kScreens[name] ?? { title: caption, inPlay: false };
      screenName = name;
      if (name === "Form2") firstGameStarted();
      $("caption").textContent = caption;
      setTitle(screen.title);
      frame = { width, height };
      sizeCanvas();
    },
    present(image, x, y, w, h) {
      context.putImageData(image, 0, 0, x, y, w, h);
      if (window.zappolo.firstFrameMs === null) window.zappolo.firstFrameMs = performance.now();
    },
    helpClear() {
      $("help-text").replaceChildren();
    },
    helpLine(style, text) {
      const line = document.createElement(["h2", "h3", "p", "div"][style]);
      if (style === 3) line.className = "gap";
      else line.textContent = text;
      $("help-text").append(line);
    },
    // The language the game shows: the one language.js picked.
    language: () => language.code,
    startPads(p) {
      pads = p;
      const on = padsWanted();
      showPads(on);
      return on;
    },
    message(text) {
      window.zappoloNotice(text);
    },
    padUsed() {
      window.zappoloTouch?.hide();
    },
    saveShot: download,
    speed(storedName) {
      speedKey = storedName;
      return speedWanted();
    },
    openHelp() {
      if (!$("help").open) $("help").showModal();
    },
    // The keyboard is the page's again (the front end has let it go).
    // Storage the browser refuses keeps no table: kind 2.
    readScores(key, kindAt) {
      let text = null;
      try {
        text = localStorage.getItem(key);
      } catch {
        game.HEAP32[kindAt >> 2] = 2;
        return 0;
      }
      game.HEAP32[kindAt >> 2] = text === null ? 0 : 1;
      return text === null ? 0 : toHeap(text);
    },
    writeScores(key, text) {
      try {
        localStorage.setItem(key, text);
        return 1;
      } catch {
        return 0;
      }
    },
    // A text the game cannot read goes to the first free key beside it, never lost.
    setScoresAside(key) {
      try {
        let n = 1;
        while (localStorage.getItem(`${key}.bad-${n}`) !== null) ++n;
        const aside = `${key}.bad-${n}`;
        localStorage.setItem(aside, localStorage.getItem(key) ?? "");
        localStorage.removeItem(key);
        return toHeap(aside);
      } catch {
        return 0;
      }
    },
    showScores,
    ended() {
      ended = true;
      if (document.fullscreenElement) document.exitFullscreen();
      box.hidden = true;
      $("touch").hidden = true;
      $("ended").hidden = false;
      setTitle("{{page.title.ended}}");
      $("again-button").focus();
    },
  };

  // --- The page's own keys ------------------------------------------------------
  // Each title-bar button has a key the game never sees: F1 (the game's own
  // help key), F2, F11 or Alt+Enter, F4; and F12 saves a picture, as on the
  // desktop.
  const kPageKeys = { F2: togglePads, F4: closeGame, F11: toggleFullScreen, F12: saveShot };
  const pageButton = (e) => e instanceof HTMLButtonElement && e.closest("#desk");
  window.addEventListener("keydown", (e) => {
    if (ended || $("help").open || $("settings").open) return;  // a dialog's keys are its own
    const own = kPageKeys[e.code] ?? (e.altKey && (e.code === "Enter" || e.code === "NumpadEnter") ? toggleFullScreen : null);
    if (own) {
      e.preventDefault();
      e.stopImmediatePropagation();
      if (!e.repeat) own();
      return;
    }
    // A title-bar button that holds the keyboard's focus takes Space and
    // Enter; Escape hands the keys back to the game.
    if (pageButton(document.activeElement) && ["Enter", "NumpadEnter", "Space", "Escape", "Tab"].includes(e.code)) {
      e.stopImmediatePropagation();
      if (e.code === "Escape") {
        e.preventDefault();
        canvas.focus();
      }
      return;
    }
    // Tab moves the game's own focus where one of its buttons holds it;
    // Shift+Tab, and Tab anywhere else, moves the page's, to the title bar.
    if (e.code === "Tab" && (e.shiftKey || !frontEnd || !game._zp_focus_on_button(frontEnd))) e.stopImmediatePropagation();
  }, true);
  // A click on a title-bar button leaves the keys with the game; Enter or
  // Space on it (a click without a pointer) keeps the focus where it is.
  for (const button of document.querySelectorAll("#caption-bar button"))
    button.addEventListener("click", (e) => e.detail !== 0 && button.blur());

  // Leaving the story or a stage loses the game: the browser asks first.
  window.addEventListener("beforeunload", (e) => {
    if (ended || !screen?.inPlay) return;
    e.preventDefault();
    e.returnValue = "";
  });

  // The name's keys are the field's, never the game's; Enter or Escape
  // hands the keyboard back.
  $("scores-name").addEventListener("keydown", (e) => {
    e.stopPropagation();
    if (e.code === "Enter" || e.code === "NumpadEnter" || e.code === "Escape") {
      e.preventDefault();
      if (!ended) canvas.focus();
      else $("again-button").focus();
    }
  });
  $("scores-name").addEventListener("input", nameScore);

  // The game waits while the help is open, as on the desktop.
  $("help").addEventListener("close", () => frontEnd && game._zp_help_closed(frontEnd));
  // Keys typed in the help dialog are the dialog's: one a key button waits
  // for is the player's new key.
  $("help").addEventListener("keydown", (e) => {
    // Closed, it may still hold the focus for a moment: the key is the game's.
    if (!$("help").open) return;
    e.stopPropagation();
    keyPressed(e);
  });
  $("help").addEventListener("close", () => {
    keyWanted = null;
    showKeys();
    // Nothing inside the closed dialog keeps the focus (a key there would
    // press its Close button again).
    if ($("help").contains(document.activeElement)) document.activeElement.blur();
  });
  $("keys-design").addEventListener("click", designKeys);
  $("settings").addEventListener("keydown", (e) => e.stopPropagation());
  $("settings").addEventListener("close", () => frontEnd && game._zp_settings_open(frontEnd, 0));
  $("settings-button").addEventListener("click", openSettings);
  $("speed-setting").addEventListener("change", (e) => setSpeed(Number(e.target.value)));
  $("language-setting").addEventListener("change", (e) => setLanguage(e.target.value));
  $("shot-button").addEventListener("click", saveShot);
  window.addEventListener("resize", rescale);
  window.addEventListener("resize", placeScores);
  document.addEventListener("fullscreenchange", rescale);
  document.addEventListener("zappolo-layout", rescale);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // A drag that leaves the canvas still belongs to it, as on the desktop.
  canvas.addEventListener("pointerdown", (e) => canvas.setPointerCapture(e.pointerId));
  $("fullscreen-button").addEventListener("click", toggleFullScreen);
  // The ? button opens the help as F1 does.
  $("help-button").addEventListener("click", openHelp);
  // A page cannot close itself: ending the game leaves the line and Play again.
  $("close-button").addEventListener("click", closeGame);
  $("pad-button").addEventListener("click", togglePads);
  $("again-button").addEventListener("click", () => location.reload());

  // For the page's tests and for anyone curious: the runner's state line.
  window.zappolo = {
    firstFrameMs: null,
    midGame: () => !ended && Boolean(screen?.inPlay),
    state: () => JSON.parse(game.UTF8ToString(game._zp_state(frontEnd))),
    scale: () => game._zp_scale(frontEnd),
    // The game's pace in percent, as it started.
    speed: () => game._zp_speed(frontEnd),
    // The game recorded so far, as a whole recording (docs/recordings.md).
    recording: () => game.UTF8ToString(game._zp_recording(frontEnd)),
    // A recording's text replayed headless in the module, beside the game.
    replay: (text) => callWithText(game._zp_replay, text),
  };

  // --- Loading ---------------------------------------------------------------------
  // Every file the page fetches goes through need(), so that one that does
  // not come is named in one line instead of "Loading…" staying for ever;
  // each that comes moves the progress line on.
  class Missing extends Error {}
  class CannotRun extends Error {}
  let parts = 0, arrived = 0, broken = false;
  const progress = () => {
    if (!broken) $("loading").textContent = fill("{{page.loading.progress}}", { arrived, parts });
  };
  const need = (file, promise) => {
    parts += 1;
    progress();
    return promise.then((value) => {
      arrived += 1;
      progress();
      return value;
    }, (e) => {
      console.error(e);
      throw new Missing(file);
    });
  };
  const fetched = (file) => fetch(file).then((r) => (r.ok ? r : Promise.reject(new Error(`${file}: HTTP ${r.status}`))));

  async function loadFonts() {
    const listing = await need("fonts/fonts.json", fetched("fonts/fonts.json").then((r) => r.json()));
    await Promise.all(listing.map(async ({ family, file }) => {
      const face = new FontFace(family, `url(fonts/${file})`);
      document.fonts.add(await need(`fonts/${file}`, face.load()));
    }));
  }

  // The wasm compiles while it arrives and while the fonts load (the link
  // in the page asked for it first); the game starts once both are there.
  function startGame(fonts) {
    if (typeof createZappolo !== "function") throw new Missing("zappolo.js");
    const compiled = need("zappolo.wasm", fetched("zappolo.wasm"));
    // The module's own object: its exports land on it before main runs.
    game = {
      page,
      zpTextContext: new OffscreenCanvas(1, 1).getContext("2d", { willReadFrequently: true }),
      instantiateWasm(imports, receive) {
        Promise.all([compiled.then((r) => WebAssembly.instantiateStreaming(r, imports)), fonts])
          .then(([{ instance, module }]) => receive(instance, module), failed);
        return {};
      },
    };
    return createZappolo(game);
  }

  function failed(e) {
    const line = e instanceof CannotRun ? e.message
      : fill("{{page.loading.missing}}", { file: e instanceof Missing ? e.message : String(e) });
    box.hidden = true;
    $("loading").textContent = line;
    broken = true;
  }

  // Pages that cannot run at all say why, in place of a file's name.
  function canRun() {
    if (location.protocol === "file:")
      throw new CannotRun("{{page.loading.file}}");
    if (typeof WebAssembly !== "object")
      throw new CannotRun("{{page.loading.no-wasm}}");
  }

  try {
    canRun();
    const fonts = loadFonts();
    fonts.catch(failed);
    startGame(fonts).catch(failed);
  } catch (e) {
    failed(e);
  }
})();
