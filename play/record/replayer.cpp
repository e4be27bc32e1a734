/*
 * Plays a recording back into a game whose clock hands out the recorded readings, and checks that
 * the game behaves the same. The constructor splits the text into lines; each step reads one line
 * and moves expect_ on from the header through the start event and the other events to the end.
 * The game exists from the seed line on. Events go through event, which opens and closes the
 * clock, and deliver, which calls the runtime. The first failure sets status_ and report_, and
 * later steps return that status unchanged: malformed blames the recording, diverged the game's
 * behaviour.
 */
#include "play/record/replayer.h"

#include "play/record/format.h"
#include "play/state/state_line.h"

namespace record {

// Handed 10 and 12, three calls give 10, 12 and 12. The extra call still counts in asked_, which
// is how event learns that the game asked too often. A closed clock repeats the last reading and
// counts nothing.
uint32_t ReplayClock::timeGetTime() const {
  if (!open_) return last_;
  if (asked_ < readings_.size()) last_ = readings_[asked_];
  ++asked_;
  return last_;
}

void ReplayClock::hand(uint64_t now, std::vector<uint32_t> readings) {
  now_ = now;
  readings_ = std::move(readings);
  asked_ = 0;
  open_ = true;
}

namespace {

// Compares with the same text() form that Recorder::delivering writes, so a control recorded as
// NAME(INDEX) is found by it.
std::optional<forms::ControlRef> control_named(forms::Screen& screen, std::string_view text) {
  std::vector<forms::ControlRef> refs;
  screen.list_controls(refs);
  for (const auto& ref : refs)
    if (ref.id.text() == text) return ref;
  return std::nullopt;
}

std::string hex(uint64_t h) { return write_digest({0, h}).substr(std::string_view("digest 0 ").size()); }

}  // namespace

// lines_ holds views into text_, which must stay unchanged while they are in use. A carriage
// return before the line end is dropped because read_line refuses control characters.
Replayer::Replayer(std::string_view text) : text_(text) {
  std::string_view rest = text_;
  while (!rest.empty()) {
    const size_t nl = rest.find('\n');
    if (nl == std::string_view::npos) {
      lines_.push_back(rest);
      last_line_open_ = true;
      break;
    }
    std::string_view line = rest.substr(0, nl);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines_.push_back(line);
    rest.remove_prefix(nl + 1);
  }
}

std::optional<uint64_t> Replayer::next_time() const {
  // The comparison needs Expect to list the header states before start; header lines carry no time
  // to wait for.
  if (status_ != Progress::running || next_ >= lines_.size() || expect_ < Expect::start) return std::nullopt;
  const Line l = read_line(lines_[next_]);
  if (const auto* e = std::get_if<Event>(&l)) return e->time;
  if (const auto* e = std::get_if<End>(&l)) return e->time;
  return std::nullopt;
}

// step has already moved next_ past the line it read, so next_ is that line's number counted from
// 1.
Replayer::Progress Replayer::fail(Progress s, const std::string& message) {
  status_ = s;
  report_ = (s == Progress::diverged ? "replay diverged at line " : "error: line ") + std::to_string(next_) +
            ": " + message;
  return s;
}

Replayer::Progress Replayer::diverge(const std::string& expected, const std::string& got) {
  return fail(Progress::diverged, "expected " + expected + ", got " + got);
}

int exit_status(Replayer::Progress progress) {
  switch (progress) {
    case Replayer::Progress::diverged:
      return 3;
    case Replayer::Progress::malformed:
      return 2;
    default:
      return 0;
  }
}

Replayer::Progress Replayer::run() {
  while (step() == Progress::running) {
  }
  return status_;
}

Replayer::Progress Replayer::step() {
  if (status_ != Progress::running) return status_;
  if (next_ >= lines_.size()) {
    // With 10 lines, next_ goes from 10 to 11, so the report names the line after the last.
    ++next_;  // the line that should have come
    if (expect_ == Expect::nothing) return status_ = Progress::finished;
    return fail(Progress::malformed, lines_.empty() ? "empty file: not a ZAPPOLO recording"
                                                    : "the recording stops before its end line (truncated)");
  }
  const std::string_view text = lines_[next_];
  const bool open = last_line_open_ && next_ + 1 == lines_.size();
  ++next_;
  // Refused before it is read, since a line cut short can still read well: a seed of 12345 cut to
  // 123 is still a seed.
  if (open) return fail(Progress::malformed, "the last line has no line end (truncated)");
  const Line line = read_line(text);
  if (const auto* m = std::get_if<Malformed>(&line)) return fail(Progress::malformed, m->message);
  if (std::holds_alternative<Blank>(line)) return status_;
  switch (expect_) {
    case Expect::magic: {
      const auto* magic = std::get_if<Magic>(&line);
      if (!magic) return fail(Progress::malformed, "not a ZAPPOLO recording");
      if (magic->version != kFormatVersion)
        return fail(Progress::malformed, "unknown recording version " + std::to_string(magic->version) +
                                             " (this program replays version " +
                                             std::to_string(kFormatVersion) + ")");
      expect_ = Expect::program;
      return status_;
    }
    case Expect::program:
      if (!std::holds_alternative<Program>(line))
        return fail(Progress::malformed, "expected the program line");
      expect_ = Expect::seed;
      return status_;
    case Expect::seed:
      // Speed and language lines leave expect_ as it is, so they may come in either order, but
      // before the seed line: the game is built there and needs its words by then.
      if (const auto* s = std::get_if<Speed>(&line)) {
        speed_ = s->percent;
        return status_;
      }
      if (const auto* l = std::get_if<Language>(&line)) {
        if (language_) return fail(Progress::malformed, "a second language line");
        language_ = l->words;
        return status_;
      }
      if (const auto* s = std::get_if<Seed>(&line)) {
        game_.emplace(clock_, s->mix, language_ ? *language_ : lang::kJapaneseWords);
        expect_ = Expect::start;
        return status_;
      }
      return fail(Progress::malformed, "expected the seed line");
    case Expect::nothing:
      return fail(Progress::malformed, "a line after the end line");
    case Expect::start:
    case Expect::events:
      break;
  }
  if (const auto* e = std::get_if<Event>(&line)) return event(*e);
  if (expect_ == Expect::start) return fail(Progress::malformed, "expected the start event");
  Game& g = *game_;
  if (const auto* d = std::get_if<Digest>(&line)) {
    const uint64_t steps = g.rt.gated_ticks();
    const uint64_t hash = digest_of(state::state_line(g, std::nullopt));
    if (steps != d->steps || hash != d->hash)
      return diverge("digest " + hex(d->hash) + " after " + std::to_string(d->steps) + " steps",
                     hex(hash) + " after " + std::to_string(steps) + " steps");
    return status_;
  }
  if (const auto* e = std::get_if<End>(&line)) {
    if (e->time < time_) return fail(Progress::malformed, "the time goes back");
    const forms::Screen* screen = g.rt.ended() ? nullptr : g.rt.on_view();
    // Time and clock are copied from the line, not measured, and the comparison leaves them out:
    // screen, stage, score and life decide.
    const End got{e->time,   e->clock,  screen ? std::string(screen->name()) : "-",
                  g.m.Stage, g.m.Score, g.m.Life};
    auto where = [](const End& x) {
      return "screen " + x.screen + ", stage " + std::to_string(x.stage) + ", score " +
             std::to_string(x.score) + ", life " + std::to_string(x.life);
    };
    if (where(got) != where(*e)) return diverge(where(*e), where(got));
    end_clock_ = e->clock;
    expect_ = Expect::nothing;
    return status_;
  }
  return fail(Progress::malformed, "a header line among the events");
}

Replayer::Progress Replayer::event(const Event& e) {
  if (e.time < time_) return fail(Progress::malformed, "the time goes back");
  time_ = e.time;
  const bool start = e.kind == Event::Kind::start;
  // Refuses both a first event other than start and a start that comes later.
  if ((expect_ == Expect::start) != start)
    return fail(Progress::malformed, start ? "a second start event" : "expected the start event");
  Game& g = *game_;
  if (!start && g.rt.ended()) return diverge("an event", "the program ended");
  // The readings must be in place before the game runs, since its handlers may ask for the time at
  // once.
  clock_.hand(e.time, e.readings);
  if (start) {
    g.start();
    expect_ = Expect::events;
  } else {
    forms::Screen* screen = nullptr;
    for (forms::Screen* s : g.rt.screens())
      if (s->name() == e.screen) screen = s;
    if (!screen) return fail(Progress::malformed, "unknown screen " + e.screen);
    const Progress s = deliver(e, *screen);
    clock_.close();
    if (s != Progress::running) return status_;
  }
  clock_.close();
  // Readings left over count as much as extra calls: 3 handed and 2 asked is a divergence, though
  // both calls got recorded values.
  if (clock_.asked() != clock_.handed())
    return diverge(std::to_string(clock_.handed()) + " clock readings", std::to_string(clock_.asked()));
  return status_;
}

Replayer::Progress Replayer::deliver(const Event& e, forms::Screen& screen) {
  Game& g = *game_;
  const std::string name(screen.name());
  if (e.kind == Event::Kind::key || e.kind == Event::Kind::key_repeat) {
    const forms::Screen* on_view = g.rt.on_view();
    // key_down takes no screen, so the recorded one has to be checked here against the screen on
    // view before the key is passed on.
    if (on_view != &screen)
      return diverge("a key for " + name,
                     on_view ? std::string(on_view->name()) + " on view" : "no screen on view");
    g.rt.key_down(e.code, e.kind == Event::Kind::key_repeat);
    return status_;
  }
  if (!screen.loaded()) return diverge("an event for " + name, name + " not loaded");
  // A close line names no control, so it is dealt with before the lookup below.
  if (e.kind == Event::Kind::close) {
    g.rt.close(screen);
    return status_;
  }
  const auto ref = control_named(screen, e.control);
  if (!ref) return fail(Progress::malformed, "unknown control " + e.control + " of " + name);
  const forms::ControlId* id = &ref->id;
  switch (e.kind) {
    case Event::Kind::timer:
      if (!std::holds_alternative<forms::Timer*>(ref->ptr))
        return fail(Progress::malformed, e.control + " of " + name + " is not a timer");
      // The recording shows that this timer fired, so a false from fire is a divergence and not a
      // malformed line.
      if (!g.rt.fire(screen, *id)) return diverge(e.control + " of " + name + " running", "it stopped");
      break;
    case Event::Kind::click:
      g.rt.click(screen, *id);
      break;
    case Event::Kind::mouse_down:
      g.rt.mouse_down(screen, *id, e.code, e.x, e.y);
      break;
    case Event::Kind::mouse_move:
      g.rt.mouse_move(screen, *id, e.code, e.x, e.y);
      break;
    case Event::Kind::focus:
      g.rt.focus(screen, *id);
      break;
    default:
      break;
  }
  return status_;
}

}  // namespace record
