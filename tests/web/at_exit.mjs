// Clean-up that runs however a test ends: at its end, when it throws, or when
// a signal stops it (ctest's timeout, Ctrl+C). The functions run latest
// first, once each, and must be synchronous, as "exit" handlers are; the
// drivers' own exit handlers kill the browsers they started.
const cleanups = [];

export function atExit(fn) {
  cleanups.push(fn);
}

// Runs fn now, and no more at exit.
export function runNow(fn) {
  const i = cleanups.indexOf(fn);
  if (i >= 0) cleanups.splice(i, 1);
  fn();
}

process.on("exit", () => {
  for (const fn of cleanups.splice(0).reverse()) {
    try {
      fn();
    } catch {}  // the rest still runs
  }
});
for (const [signal, number] of [["SIGHUP", 1], ["SIGINT", 2], ["SIGTERM", 15]])
  process.on(signal, () => process.exit(128 + number));
