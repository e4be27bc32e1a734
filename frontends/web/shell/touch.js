// Touch play: the buttons beside the game, each the key its data-key names
// (held, it repeats as a held key does), and a finger on the canvas as a
// mouse there: a drag moves the pointer (steering on the yellow strip), a
// tap is a left click, a press held still is a right click. The game hears
// the same events a keyboard and a mouse would send, through the same
// handlers. Shown on a touch screen, hidden once a key or a pad is used.
"use strict";

window.zappoloTouch = (() => {
  const panel = document.getElementById("touch");
  const canvas = document.getElementById("screen");
  // A held key's repeats at the X server's usual rate, as the pads use too.
  const kRepeatDelayMs = 660, kRepeatIntervalMs = 40;
  const kLongPressMs = 500;
  const kDragCssPx = 8;  // a finger that moves less than this still taps

  function setShown(on) {
    if (panel.hidden === !on) return;
    panel.hidden = !on;
    document.body.classList.toggle("touch", on);
    document.dispatchEvent(new Event("zappolo-layout"));
  }

  // The key a control names, as the keyboard sends it: data-code its
  // position, else a letter's (KeyZ) or the key's own name. Read at each
  // press: the player's own keys move a control to another key.
  function sendKey(type, button, repeat = false) {
    const key = button.dataset.key;
    const code = button.dataset.code || (key.length === 1 ? `Key${key.toUpperCase()}` : key);
    window.dispatchEvent(new KeyboardEvent(type, { key, code, repeat, bubbles: true, cancelable: true }));
  }

  const releases = [];  // one per control: lets it go if held
  for (const button of panel.querySelectorAll("button[data-key]")) {
    let repeat = 0;
    const release = () => {
      if (!button.classList.contains("held")) return;
      clearTimeout(repeat);
      clearInterval(repeat);
      button.classList.remove("held");
      sendKey("keyup", button);
    };
    button.addEventListener("pointerdown", (e) => {
      e.preventDefault();  // no focus, no text selection, no compatibility mouse events
      button.setPointerCapture(e.pointerId);
      release();
      button.classList.add("held");
      sendKey("keydown", button);
      if (!("held" in button.dataset)) return;
      repeat = setTimeout(() => {
        repeat = setInterval(() => sendKey("keydown", button, true), kRepeatIntervalMs);
      }, kRepeatDelayMs);
    });
    for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) button.addEventListener(type, release);
    releases.push(release);
    // A click that no pointer made (Enter on the focused control, a screen
    // reader's activation) presses the key once.
    button.addEventListener("click", (e) => {
      if (e.detail !== 0) return;
      sendKey("keydown", button);
      sendKey("keyup", button);
    });
    button.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // --- A finger on the canvas, as a mouse ------------------------------------
  const mouse = (type, x, y, button = 0, buttons = 0) =>
    canvas.dispatchEvent(new MouseEvent(type, { clientX: x, clientY: y, button, buttons, bubbles: true, cancelable: true }));
  const click = (x, y, button) => {
    mouse("mousedown", x, y, button, button === 2 ? 2 : 1);
    mouse("mouseup", x, y, button, 0);
  };
  const fingers = new Map();  // pointerId -> { x, y, dragging, pressed, timer }
  canvas.addEventListener("pointerdown", (e) => {
    if (e.pointerType !== "touch") return;
    e.preventDefault();  // this file speaks for the finger: no compatibility mouse events
    const finger = { x: e.clientX, y: e.clientY, dragging: false, pressed: false };
    finger.timer = setTimeout(() => {
      finger.pressed = true;
      click(finger.x, finger.y, 2);
    }, kLongPressMs);
    fingers.set(e.pointerId, finger);
  });
  canvas.addEventListener("pointermove", (e) => {
    const finger = fingers.get(e.pointerId);
    if (!finger) return;
    if (!finger.dragging) {
      if (Math.hypot(e.clientX - finger.x, e.clientY - finger.y) < kDragCssPx) return;
      finger.dragging = true;
      clearTimeout(finger.timer);
      // From where the finger came down, so the first step already says which way.
      mouse("mousemove", finger.x, finger.y);
    }
    mouse("mousemove", e.clientX, e.clientY);
  });
  const lift = (e, tap) => {
    const finger = fingers.get(e.pointerId);
    if (!finger) return;
    clearTimeout(finger.timer);
    fingers.delete(e.pointerId);
    if (tap && !finger.dragging && !finger.pressed) click(finger.x, finger.y, 0);
  };
  canvas.addEventListener("pointerup", (e) => {
    lift(e, true);
    backAfterTouch(e);
  });
  canvas.addEventListener("pointercancel", (e) => lift(e, false));

  // A touch shows the controls again, once it has done what it does (the
  // game moves aside for them, and would move from under the finger); a key
  // of the keyboard (not one of ours) hides them.
  function backAfterTouch(e) {
    if (e.pointerType === "touch" && !document.getElementById("window").hidden) setShown(true);
  }
  window.addEventListener("click", backAfterTouch);
  window.addEventListener("keydown", (e) => e.isTrusted && setShown(false), true);
  // A page put away lets every control go: no repeats while nobody looks.
  document.addEventListener("visibilitychange", () => document.hidden && releases.forEach((r) => r()));
  if (navigator.maxTouchPoints > 0 || matchMedia("(any-pointer: coarse)").matches) setShown(true);

  return {
    hide: () => setShown(false),
    shown: () => !panel.hidden,
  };
})();
