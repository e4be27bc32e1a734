"""What a player does while make bench measures: the same keys and pointer
moves sent at the same moments to the game's X session and to the
reference's, each to the window on view there.

    with Playing(kind, [(display, window box), ...]):
        ... measure ...
"""
import threading
import time

import xtest

# Keys at a player's rate on the stage: a lunge every 150 ms, and between
# the lunges a step left or right in turn, so that the man stays in his room.
STAGE_KEYS = ("z", "Left", "z", "Right")
STAGE_KEY_S = 0.075
# The pointer on the title and the result screens: 60 moves a second, back
# and forth along the middle half of the window.
MOVES_A_SECOND = 60
SWEEP_STEPS = 40

KINDS = {
    "keys": "keys: a lunge every 150 ms, a step left or right between",
    "mouse": f"mouse: moving at {MOVES_A_SECOND} moves a second",
}


def _pointer_at(box, i):
    """The i-th pointer position: across the middle half of the window, at
    half its height, and back."""
    x, y, w, h = box
    k = i % (2 * SWEEP_STEPS)
    step = k if k < SWEEP_STEPS else 2 * SWEEP_STEPS - k
    return x + w // 4 + step * (w // 2) // SWEEP_STEPS, y + h // 2


class Playing:
    """Sends `kind` of input ("keys" or "mouse") to every (display, box)
    target in turn at each moment, until the block ends. A box is the window's
    client area on its screen: x, y, width, height."""

    def __init__(self, kind, targets):
        if kind not in KINDS:
            raise ValueError(f"no input {kind!r}")
        self.kind = kind
        self.targets = [(xtest.Display(name), box) for name, box in targets]
        self.sent = 0
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._stop.set()
        self._thread.join()
        for d, _ in self.targets:
            d.close()

    def _send(self, i):
        for d, box in self.targets:
            if self.kind == "keys":
                d.tap(STAGE_KEYS[i % len(STAGE_KEYS)])
            else:
                d.move(*_pointer_at(box, i))
        self.sent += 1

    def _run(self):
        period = STAGE_KEY_S if self.kind == "keys" else 1 / MOVES_A_SECOND
        due = time.monotonic()
        i = 0
        while not self._stop.is_set():
            self._send(i)
            i += 1
            due += period
            # Late (a loaded machine): keep the rate, not the backlog.
            now = time.monotonic()
            if due < now:
                due = now
            self._stop.wait(due - now)
