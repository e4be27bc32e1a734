// A page's folder served on this machine only by the page's own server
// (frontends/web/serve.py, as `make serve` runs it: each file compressed
// where the browser accepts it), on a free port or the one asked for; the
// server is stopped by stop() (which answers once it has gone, its port
// free again) or however the test ends.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { atExit, runNow } from "./at_exit.mjs";

const kServer = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "..", "frontends", "web", "serve.py");

export async function serve(dir, port = 0) {
  const server = spawn("python3", ["-u", kServer, dir, String(port)], { stdio: ["ignore", "pipe", "ignore"] });
  const gone = new Promise((resolve) => server.on("exit", resolve));
  const kill = () => server.kill();
  atExit(kill);
  const bound = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (d) => {
      const m = /\(port (\d+)\)/.exec((seen += d));
      if (m) resolve(Number(m[1]));
    });
    server.on("exit", () => reject(new Error("the server did not start")));
  });
  return { url: `http://127.0.0.1:${bound}/`, port: bound, pid: server.pid, stop: () => { runNow(kill); return gone; } };
}
