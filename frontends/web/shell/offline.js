// The page offline: a service worker (sw.js) keeps every file of the page
// from the first visit on, so later visits play with no network. A new
// version is fetched in the background at the visit after it is put up; on
// the title screen the page then restarts on it at once, in mid-game it
// waits for the next visit, and either way the page says so.
"use strict";

(() => {
  // The page's notice line, at its top for a while; the game's own messages
  // go there too (page.js).
  const notice = document.getElementById("notice");
  let quiet = 0;
  const say = (text) => {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(quiet);
    quiet = setTimeout(() => { notice.hidden = true; }, 10000);
  };
  window.zappoloNotice = say;
  // file:// and plain http away from this machine have no service workers.
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  const kUpdated = "zappolo.updated";
  const session = (f) => {
    try {
      return f(sessionStorage);
    } catch {
      return null;  // storage refused: only the line is lost
    }
  };
  if (session((s) => s.getItem(kUpdated))) {
    session((s) => s.removeItem(kUpdated));
    say("{{page.notice.updated}}");
  }
  const hadVersion = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (!hadVersion) {
      say("{{page.notice.offline}}");
    } else if (window.zappolo?.midGame()) {
      say("{{page.notice.next-visit}}");
    } else {
      session((s) => s.setItem(kUpdated, "1"));
      location.reload();
    }
  });
  // Once the page itself has come, so that the worker's downloads never
  // delay the first frame; and every visit asks whether the worker changed
  // (not every browser asks by itself).
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js")
      .then((registration) => registration.update().catch(() => {}))  // offline: the kept version plays
      .catch((e) => console.warn(`no offline play: ${e}`));
  });
})();
