/*
 * Replays a recording's text to its end in one blocking call and writes the outcome as a JSON
 * object. The report, game and clock are read only after run() returns, so they describe the end
 * of the replay.
 */
#include "frontends/web/replay.h"

#include "play/record/replayer.h"
#include "play/state/json.h"
#include "play/state/state_line.h"

namespace web {

namespace {
std::string_view status_name(record::Replayer::Progress s) {
  switch (s) {
    case record::Replayer::Progress::finished:
      return "finished";
    case record::Replayer::Progress::diverged:
      return "diverged";
    case record::Replayer::Progress::malformed:
      return "malformed";
    case record::Replayer::Progress::running:
      break;
  }
  return "running";
}
}  // namespace

std::string replay_recording(std::string_view text) {
  record::Replayer replayer(text);
  const auto status = replayer.run();
  state::Json j;
  j.open().field("status", status_name(status)).field("report", std::string_view(replayer.report()));
  // Without a game to describe, "state" is still written, as null.
  if (Game* game = replayer.game())
    j.field("state", std::string_view(state::state_line(*game, replayer.clock())));
  else
    j.key("state").null();
  return j.close().str();
}

}  // namespace web
