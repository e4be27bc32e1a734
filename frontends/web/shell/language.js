// The language the page and its game show: the design's Japanese, unless
// the player picked another in the settings, which the browser remembers
// as it does the speed (?lang=en in the address picks one for that visit,
// and stands in where the browser keeps nothing). words.js holds every
// language's page words; the page's HTML holds the Japanese ones, each
// element marked with its word's key (frontends/web/page_words.py), and
// takes the picked language's here, before anything of it is on view. The
// game itself is built in that language when it starts (page.js answers
// it, and says when a new pick takes effect).
"use strict";

(() => {
  const kLanguageKey = "zappolo.lang";
  const tables = window.zappoloTables;
  const known = (c) => typeof c === "string" && Object.hasOwn(tables, c);

  // The language asked for: the address's for this visit, else the one the
  // browser keeps, else the design's.
  function wanted() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (known(asked)) return asked;
    try {
      const kept = localStorage.getItem(kLanguageKey);
      if (known(kept)) return kept;
    } catch {}
    return "ja";
  }
  // Keeps `code` for the page's next start: in the browser's storage, or in
  // the address where the browser keeps nothing. An address's own ?lang=
  // would outvote the storage, so it goes.
  function keep(code) {
    let kept = false;
    try {
      localStorage.setItem(kLanguageKey, code);
      kept = true;
    } catch {}
    const address = new URL(location.href);
    if (kept) address.searchParams.delete("lang");
    else address.searchParams.set("lang", code);
    history.replaceState(history.state, "", address);
  }

  const code = wanted();
  const words = tables[code];
  window.zappoloWords = words;
  document.documentElement.lang = code;
  for (const element of document.querySelectorAll("*")) {
    for (const name of element.getAttributeNames()) {
      if (!name.startsWith("data-word")) continue;
      const text = words[element.getAttribute(name)];
      if (name === "data-word") {
        const first = [...element.childNodes].find((n) => n.nodeType === Node.TEXT_NODE);
        if (first) first.textContent = text;
      } else {
        element.setAttribute(name.slice("data-word-".length), text);
      }
    }
  }
  // The settings' choice: each language by its own name, in its own script,
  // so that a player who reads only that one finds it.
  for (const [each, table] of Object.entries(tables)) {
    const option = new Option(table["page.language.name"], each);
    option.lang = each;
    document.getElementById("language-setting").append(option);
  }

  window.zappoloLanguage = { code, wanted, keep };
})();
