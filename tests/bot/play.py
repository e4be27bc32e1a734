#!/usr/bin/env python3
"""Plays ZAPPOLO from the title through zappolo-sim, one gated tick at a time.

usage: play.py SIM [easy|hard] [--target STAGE] [--seed N] [--budget TICKS] [--log FILE]

Each step reads the state with `dump`, sends at most one input and runs one
tick. It lunges when an enemy will be within reach at the next tick, hides
in a free stall when a lunge would leave it open to a touch, and otherwise
walks right. Prints one summary line; exit status 0 once stage 1 is cleared.
"""
import argparse
import json
import subprocess
import sys

MAN_W = 720
FREE_STALL = 0


class Sim:
    def __init__(self, path, seed, log):
        self.proc = subprocess.Popen([path, "--seed", str(seed)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.log = log

    def send(self, line):
        if self.log is not None:
            self.log.append(line)
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.proc.stdin.write("dump\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("zappolo-sim stopped answering")
        return json.loads(line)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=30)


def walking_enemies(state):
    top = state["module"]["EnemyTop"]
    acts = state["vars"]["EnemyAct"]
    for i in range(top + 1):
        if acts[i] >= 200:
            yield state["controls"][f"MON({i})"]["left"] + MAN_W / 2


def lunge_leaves_opening(man, centres, speed):
    """True if some enemy would escape a lunge started now and touch on its
    ninth tick, the first one in which the man can be hurt again."""
    offsets = [0, 75, 150, 225, 300, 225, 150, 75]
    for c in centres:
        hit = False
        for k, off in enumerate(offsets):
            ck = c - k * speed
            if man + off <= ck <= man + off + MAN_W:
                hit = True
                break
        c9 = c - 8 * speed
        if not hit and man <= c9 <= man + MAN_W:
            return True
    return False


def decide(state):
    """The one input for the next tick, or None."""
    v = state["vars"]
    act = v["Act"]
    man = state["controls"]["MY0"]["left"]
    speed = 5 * state["module"]["Stage"] + 25
    centres = list(walking_enemies(state))
    # The enemies' tests at the next tick use the positions shown now.
    in_reach = [c for c in centres if man <= c <= man + MAN_W]
    if act <= 3:  # in a stall: out once nothing can reach him while he steps out
        clear = all(c < man or c - 3 * speed > man + MAN_W + 60 for c in centres)
        return "key 88" if act == 3 and clear else None
    if 6 <= act < 186:  # stepping out, lunging or knocked back: requests are dropped
        return None
    stall = int((man + MAN_W / 2) // 840)
    near = [c for c in centres if man <= c <= man + MAN_W + 2 * speed + 30]
    if near and lunge_leaves_opening(man, centres, speed) and stall < 5 \
            and v["Door"][stall] == FREE_STALL:
        return "key 88"
    if in_reach:
        return "key 90"
    if v["DirKey"] != 39:
        return "key 39"
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("difficulty", nargs="?", default="easy", choices=["easy", "hard"])
    ap.add_argument("--target", type=int, default=2, help="stop once this stage begins")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--budget", type=int, default=30000, help="most ticks to play")
    ap.add_argument("--log", help="write the inputs sent, one command a line")
    args = ap.parse_args()

    log = [] if args.log else None
    sim = Sim(args.sim, args.seed, log)
    sim.send("key 32" if args.difficulty == "easy" else "click Command1(1)")
    sim.send("click Command1")  # Skip
    sim.send("ticks 1")
    sim.send("wait 300")  # the blinds hand over to the stage
    ticks = 0
    state = sim.dump()
    while ticks < args.budget:
        if state["ended"] or state["screen"] != "Form2":
            break
        # Stage turns 8 already as the ending shows; wait for the reload.
        if state["module"]["Stage"] >= args.target and not state["controls"]["Timer4"]["enabled"]:
            break
        if state["controls"]["Timer1"]["enabled"]:
            move = decide(state)
            if move:
                sim.send(move)
        sim.send("ticks 1")
        ticks += 1
        state = sim.dump()
    sim.close()
    if log is not None:
        with open(args.log, "w", encoding="utf-8") as f:
            f.write("\n".join(log) + "\n")

    m = state["module"]
    print(f"difficulty={args.difficulty} reached stage {m['Stage']} room {m['Room']} "
          f"score {m['Score']} lives {m['Life']} ticks {ticks}")
    sys.exit(0 if m["Stage"] >= 2 else 1)


if __name__ == "__main__":
    main()
