// The page around the game: loads the fonts, starts the WebAssembly game
// and keeps the framed box (caption, scale, close, help, full screen, the
// game pads' switch). The game itself lives in zappolo.wasm; this is only
// its window frame.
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

  // ?scale=N in the address fixes the scale (1 to 16), as ZAPPOLO_SCALE does
  // on the desktop.
  const asked = Number(new URLSearchParams(location.search).get("scale"));
  const fixedScale = Number.isInteger(asked) && asked >= 1 && asked <= 16 ? asked : 0;

  // The largest integer scale at which the biggest screen and its frame fit
  // the viewport, counted in device pixels so the canvas stays crisp.
  function fittingScale() {
    if (fixedScale) return fixedScale;
    const ratio = window.devicePixelRatio || 1;
    // The frame's sides alone: before the first screen the title bar's
    // buttons, not the canvas, set the box's width.
    const frameW = box.offsetWidth - box.clientWidth || 6;
    const frameH = box.offsetHeight - canvas.offsetHeight || 30;
    const roomW = (window.innerWidth - frameW - 8) * ratio;
    const roomH = (window.innerHeight - frameH - 8) * ratio;
    return Math.max(1, Math.floor(Math.min(roomW / largest.width, roomH / largest.height)));
  }

  function sizeCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = `${canvas.width / ratio}px`;
    canvas.style.height = `${canvas.height / ratio}px`;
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
  const kPadsKey = "zappolo.pads";
  function padsWanted() {
    try {
      return localStorage.getItem(kPadsKey) === "on";
    } catch {
      return false;
    }
  }
  function showPads(on) {
    const button = $("pad-button");
    button.setAttribute("aria-pressed", String(on));
    button.title = on ? "ゲームパッド: オン / Game pads: on" : "ゲームパッド: オフ / Game pads: off";
  }
  function setPads(on) {
    showPads(on);
    try {
      localStorage.setItem(kPadsKey, on ? "on" : "off");
    } catch {}
    if (pads) game._zp_listen_pads(pads, on ? 1 : 0);
  }

  // What the front end calls (frontends/web/page.cpp).
  const page = {
    start(fe, width, height) {
      frontEnd = fe;
      largest = { width, height };
      $("loading").hidden = true;
      box.hidden = false;
      return fittingScale();
    },
    showScreen(caption, width, height) {
      $("caption").textContent = caption;
      document.title = caption || "ZAPPOLO!!";
      canvas.width = width;
      canvas.height = height;
      sizeCanvas();
    },
    present(image, x, y, w, h) {
      context.putImageData(image, 0, 0, x, y, w, h);
      if (window.zappolo.firstFrameMs === null) window.zappolo.firstFrameMs = performance.now();
    },
    helpLine(style, text) {
      const line = document.createElement(["h2", "h3", "p", "div"][style]);
      if (style === 3) line.className = "gap";
      else line.textContent = text;
      $("help-text").append(line);
    },
    startPads(p) {
      pads = p;
      const on = padsWanted();
      showPads(on);
      return on;
    },
    openHelp() {
      if (!$("help").open) $("help").showModal();
    },
    ended() {
      if (document.fullscreenElement) document.exitFullscreen();
      box.hidden = true;
      $("ended").hidden = false;
    },
  };

  // Full screen belongs to the page: F11 and Alt+Enter never reach the game.
  window.addEventListener("keydown", (e) => {
    if (e.code === "F11" || (e.altKey && (e.code === "Enter" || e.code === "NumpadEnter"))) {
      e.preventDefault();
      e.stopImmediatePropagation();
      toggleFullScreen();
    }
  }, true);
  // The game waits while the help is open, as on the desktop.
  $("help").addEventListener("close", () => frontEnd && game._zp_help_closed(frontEnd));
  // Keys typed in the help dialog are the dialog's.
  $("help").addEventListener("keydown", (e) => e.stopPropagation());
  window.addEventListener("resize", rescale);
  document.addEventListener("fullscreenchange", rescale);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // A drag that leaves the canvas still belongs to it, as on the desktop.
  canvas.addEventListener("pointerdown", (e) => canvas.setPointerCapture(e.pointerId));
  $("fullscreen-button").addEventListener("click", toggleFullScreen);
  // The ? button opens the help as F1 does.
  $("help-button").addEventListener("click", () => frontEnd && game._zp_open_help(frontEnd));
  // A page cannot close itself: ending the game leaves the line and Play again.
  $("close-button").addEventListener("click", () => frontEnd && game._zp_close(frontEnd));
  $("pad-button").addEventListener("click", () => setPads($("pad-button").getAttribute("aria-pressed") !== "true"));
  $("again-button").addEventListener("click", () => location.reload());

  // For the page's tests and for anyone curious: the runner's state line.
  window.zappolo = {
    firstFrameMs: null,
    state: () => JSON.parse(game.UTF8ToString(game._zp_state(frontEnd))),
    scale: () => game._zp_scale(frontEnd),
    // A recording's text replayed headless in the module, beside the game.
    replay: (text) => {
      const bytes = new TextEncoder().encode(text);
      const at = game._malloc(bytes.length + 1);
      game.HEAPU8.set(bytes, at);
      game.HEAPU8[at + bytes.length] = 0;
      try {
        return JSON.parse(game.UTF8ToString(game._zp_replay(frontEnd, at)));
      } finally {
        game._free(at);
      }
    },
  };

  // Every file the page fetches goes through need(), so that one that does
  // not come is named in one line instead of "Loading…" staying for ever.
  class Missing extends Error {}
  const need = (file, promise) => promise.catch((e) => {
    console.error(e);
    throw new Missing(file);
  });
  const fetchJson = (file) =>
    need(file, fetch(file).then((r) => (r.ok ? r.json() : Promise.reject(new Error(`${file}: HTTP ${r.status}`)))));

  async function loadFonts() {
    const listing = await fetchJson("fonts/fonts.json");
    await Promise.all(listing.map(async ({ family, file }) => {
      const face = new FontFace(family, `url(fonts/${file})`);
      document.fonts.add(await need(`fonts/${file}`, face.load()));
    }));
  }

  function startGame() {
    if (typeof createZappolo !== "function") throw new Missing("zappolo.js");
    // The module's own object: its exports land on it before main runs.
    game = { page, zpTextContext: new OffscreenCanvas(1, 1).getContext("2d", { willReadFrequently: true }) };
    return need("zappolo.wasm", createZappolo(game));
  }

  loadFonts().then(startGame).catch((e) => {
    const file = e instanceof Missing ? e.message : String(e);
    box.hidden = true;
    $("loading").textContent = `${file} を読み込めませんでした。 / Could not load ${file}.`;
  });
})();
