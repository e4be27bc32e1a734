/*
 * Writes a header, then one line for each event the runtime delivers, with a state digest now and
 * then and an end line at the close. For an event, delivering notes its time and target and has
 * the clock start collecting readings; the game handles it; delivered takes the readings, writes
 * the line and decides on digest and flush. Each begin on the clock is therefore paired with a
 * take.
 */
#include "play/record/recorder.h"

#include <algorithm>

#include "play/state/state_line.h"

namespace record {

uint32_t RecordingClock::timeGetTime() const {
  const uint32_t r = inner_.timeGetTime();
  if (noting_) readings_.push_back(r);
  return r;
}

void RecordingClock::begin() const {
  noting_ = true;
  readings_.clear();
}

std::vector<uint32_t> RecordingClock::take() const {
  noting_ = false;
  // The moved-from vector is in no promised state; begin clears it before the next event.
  return std::move(readings_);
}

Recorder::Recorder(std::ostream& out, const RecordingClock& clock, Game& game, uint32_t seed_mix, int speed)
    : out_(out), clock_(clock), game_(game), origin_(clock.now_ms()) {
  line(write_magic());
  line(write_program(ZAPPOLO_VERSION));
  // A Japanese game's header stays as it always was.
  if (&game.rt.words() != &lang::kJapaneseWords) line(write_language(game.rt.words()));
  // Only a slowed game says so: one at the design's pace is written as it
  // always was.
  if (speed != play::kDesignSpeed) line(write_speed(speed));
  line(write_seed(seed_mix));
  out_.flush();
  // Comes last, so that no event line can get in before the header.
  game_.rt.observe(this);
}

Recorder::~Recorder() { game_.rt.observe(nullptr); }

void Recorder::start() {
  event_ = Event{.time = time(), .kind = Event::Kind::start};
  clock_.begin();
  game_.start();
  delivered();
}

void Recorder::delivering(const forms::Delivery& d) {
  event_ = Event{.time = time(), .kind = kind_of(d), .code = d.code, .x = d.x, .y = d.y};
  if (d.screen) event_.screen = d.screen->name();
  event_.control = d.control.text();
  clock_.begin();
}

void Recorder::delivered() {
  event_.readings = clock_.take();
  line(write_event(event_));
  digested_ = false;
  const uint64_t steps = game_.rt.gated_ticks();
  const bool stepped = steps != steps_;
  steps_ = steps;
  // Counted from the last digest, not in fixed multiples: after one at step 41 the next is due at
  // 61.
  if (steps >= digested_steps_ + kDigestEverySteps) {
    digested_steps_ = steps;
    line(digest_line());
    out_.flush();
    digested_ = true;
  }
  // A crash or a kill loses at most the step in hand; input is rare, so it
  // goes out at once too.
  if (stepped || event_.kind != Event::Kind::timer) out_.flush();
}

std::string Recorder::digest_line() const {
  return write_digest({game_.rt.gated_ticks(), digest_of(state::state_line(game_, std::nullopt))});
}

std::string Recorder::closing_lines() const {
  std::string out;
  // A digest that already followed the last event is not written twice.
  if (!digested_) out += digest_line() + '\n';
  const forms::Screen* screen = game_.rt.ended() ? nullptr : game_.rt.on_view();
  out += write_end({.time = time(),
                    .clock = clock_.timeGetTime(),
                    .screen = screen ? std::string(screen->name()) : "-",
                    .stage = game_.m.Stage,
                    .score = game_.m.Score,
                    .life = game_.m.Life}) +
         '\n';
  return out;
}

void Recorder::finish() {
  out_ << closing_lines();
  out_.flush();
}

void Recorder::note(std::string_view text) {
  std::string one_line(text);
  // A line end left in would turn the rest of the note into a line of its own, which a replay
  // would try to read.
  std::replace(one_line.begin(), one_line.end(), '\n', ' ');
  line("# " + one_line);
  out_.flush();
}

void Recorder::line(const std::string& text) { out_ << text << '\n'; }

}  // namespace record
