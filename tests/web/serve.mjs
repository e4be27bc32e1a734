// A page's folder served on a free port of this machine only, by Python's
// http.server; the server is stopped by stop() or however the test ends.
import { spawn } from "node:child_process";
import { atExit, runNow } from "./at_exit.mjs";

export async function serve(dir) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir],
                       { stdio: ["ignore", "pipe", "ignore"] });
  const kill = () => server.kill();
  atExit(kill);
  const port = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (d) => {
      const m = /port (\d+)/.exec((seen += d));
      if (m) resolve(Number(m[1]));
    });
    server.on("exit", () => reject(new Error("the server did not start")));
  });
  return { url: `http://127.0.0.1:${port}/`, pid: server.pid, stop: () => runNow(kill) };
}
