// zappolo-sim: the real game with no window, on a virtual millisecond clock,
// driven by a script. Its output is a contract for tests and tools.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "frontends/sim/assets_listing.h"
#include "frontends/sim/lines.h"
#include "frontends/sim/screens_listing.h"
#include "frontends/sim/script.h"
#include "os/standard_streams.h"
#include "play/message/printable.h"
#include "play/record/recording_file.h"
#include "play/record/replayer.h"
#include "play/state/state_line.h"

namespace {

int usage() {
  std::fprintf(
      stderr,
      "usage: zappolo-sim [--clock N] [--seed N] [--lang CODE] [--record FILE] [--every-firing] [SCRIPT]\n"
      "       zappolo-sim --assets\n"
      "       zappolo-sim [--lang CODE] --screens\n"
      "       zappolo-sim --replay FILE\n"
      "--lang CODE: the texts the game shows, ja (the design's Japanese, the default) or en;\n"
      "the dumps' captions, the shots and the --screens captions are then in that language\n"
      "(a replay takes the language its recording names)\n");
  return 2;
}

int unknown_language(const char* code) {
  std::fprintf(stderr, "error: --lang %s: no such language (there are %s)\n",
               message::printable(code).c_str(), lang::known_codes().c_str());
  return 2;
}

bool parse_u32(const char* s, uint32_t& out) {
  const auto v = sim::whole(s, 0xFFFFFFFFull);
  if (v) out = static_cast<uint32_t>(*v);
  return v.has_value();
}

// A runner whose output is its contract must not claim success when that
// output was lost (a full disk, a closed pipe with SIGPIPE ignored).
int output_failed(int err) {
  std::fprintf(stderr, "error: cannot write standard output: %s\n", std::strerror(err));
  return 1;
}

// Exit status for the end of a run: 0 unless standard output lost something.
// A write that failed earlier left its errno: stdio made no call since.
int finish() {
  if (std::ferror(stdout) || std::fflush(stdout) != 0) return output_failed(errno ? errno : EIO);
  return 0;
}

int fail_because(const char* what, const char* name, const std::string& why) {
  std::fprintf(stderr, "error: %s %s: %s\n", what, message::printable(name).c_str(), why.c_str());
  return 2;
}

int fail(const char* what, const char* name, int err) { return fail_because(what, name, std::strerror(err)); }

// Replays a recording as fast as it goes and prints the state it ends in.
int replay(const char* path) {
  std::string text, why;
  if (!record::read_recording_file(path, text, why)) return fail_because("cannot read", path, why);
  record::Replayer replayer(text);
  const auto status = replayer.run();
  if (Game* game = replayer.game()) std::printf("%s\n", state::state_line(*game, replayer.clock()).c_str());
  if (const int written = finish()) return written;
  if (!replayer.report().empty()) std::fprintf(stderr, "%s\n", message::printable(replayer.report()).c_str());
  return record::exit_status(status);
}

}  // namespace

int main(int argc, char** argv) {
  // A closed standard output would be handed to the next file opened (the
  // script, a shot) and the dumps would land in it.
  if (const int err = os::standard_output_error()) return output_failed(err);
  os::binary_output_streams();
  uint32_t clock = 0, seed = 0;
  bool every_firing = false;  // deliver the timer firings the frame gate turns away too
  const char* script = nullptr;
  const char* record = nullptr;
  const lang::Words* words = nullptr;
  bool screens = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && argc == 2) {
      sim::print_assets();
      return finish();
    }
    if (a == "--replay" && argc == 3) return replay(argv[2]);
    if (a == "--screens" && !screens) {
      screens = true;
    } else if (a == "--lang" && !words && i + 1 < argc) {
      if (!(words = lang::words_for(argv[++i]))) return unknown_language(argv[i]);
    } else if (a == "--record" && !record && i + 1 < argc) {
      record = argv[++i];
    } else if ((a == "--clock" || a == "--seed") && i + 1 < argc) {
      if (!parse_u32(argv[++i], a == "--clock" ? clock : seed)) return usage();
    } else if (a == "--every-firing") {
      every_firing = true;
    } else if (!script && !a.starts_with("--")) {
      script = argv[i];
    } else {
      return usage();
    }
  }
  // --screens goes with --lang alone.
  if (screens && argc != (words ? 4 : 2)) return usage();
  if (!words) words = &lang::kJapaneseWords;
  if (screens) {
    sim::print_screens(*words);
    return finish();
  }
  std::FILE* in = stdin;
  if (script && !(in = std::fopen(script, "r"))) return fail("cannot open", script, errno);
  const char* in_name = script ? script : "standard input";
  std::ofstream recording;
  if (record) {
    if (std::string why; !record::may_write_recording(record, why))
      return fail_because("cannot write", record, why);
    recording.open(record, std::ios::binary | std::ios::trunc);
    if (!recording) return fail("cannot write", record, errno);
  }
  sim::Session session(clock, seed, stdout, nullptr, record ? &recording : nullptr, *words);
  if (every_firing) session.deliver_every_firing();
  std::string line, error;
  for (long number = 1;; ++number) {
    switch (sim::read_line(in, line)) {
      case sim::LineRead::line:
        break;
      case sim::LineRead::end:
        return finish();
      case sim::LineRead::too_long:
        std::fprintf(stderr, "error: line %ld: longer than %zu bytes\n", number, sim::kMaxLineBytes);
        return 2;
      case sim::LineRead::failed:  // a directory given as the script fails here
        return fail("cannot read", in_name, errno);
    }
    if (!session.run_line(line, error)) {
      if (session.output_failed()) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
      }
      std::fprintf(stderr, "error: line %ld: %s\n", number, message::printable(error).c_str());
      return 2;
    }
  }
}
