// A front end with one view plays the whole game through the play layer's
// port: what it is given to show is at every moment the screen as it is,
// drawn in full; it is woken when a timer falls due and not while the game
// is suspended; suspended, the view is dimmed and the game's clock stands
// still; a recording that stops is told once; closing the screen ends the
// game. Played through the starter front
// end, the one a new front end is copied from.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>

#include "forms/clock.h"
#include "frontends/starter/starter_front_end.h"
#include "play/game_run.h"
#include "render/renderer.h"
#include "support/live_fixture.h"

namespace {

class LiveViewTest : public LiveFixture {
 protected:
  void SetUp() override {
    LiveFixture::SetUp();
    fe_.emplace(*live_, *text_);
  }

  // The screen on view drawn whole, as the runner's shot draws it.
  render::Frame drawn_whole(int scale) {
    render::Frame frame;
    render::render_screen(*live_->rt().on_view(), scale, *text_, frame);
    return frame;
  }
  bool shows_the_screen(int scale) {
    const render::Frame whole = drawn_whole(scale);
    return fe_->picture().width == whole.width && fe_->picture().pixels == whole.pixels;
  }
  // What a front end's event loop does when the time it was asked to wake at comes.
  void wait_for_wake_up() {
    ASSERT_TRUE(fe_->wake_in_ms());
    machine_.pass(*fe_->wake_in_ms());
    fe_->view().wake();
  }

  std::optional<starter::StarterFrontEnd> fe_;
};

TEST_F(LiveViewTest, TheViewShowsEachScreenAsItIsAndWakesForItsTimers) {
  fe_->start(2);
  EXPECT_EQ(live_->rt().on_view()->name(), "Form4");
  EXPECT_EQ(fe_->caption(), live_->rt().on_view()->caption());
  EXPECT_TRUE(shows_the_screen(2));

  fe_->view().key(32, false);  // Space presses the title's focused button
  ASSERT_EQ(live_->rt().on_view()->name(), "Form1");
  EXPECT_EQ(fe_->caption(), live_->rt().on_view()->caption());
  EXPECT_TRUE(shows_the_screen(2));
  // The story moves on by its timers alone: every wake-up shows it as it is
  // then, from the parts that changed.
  const int presents = fe_->presents();
  for (int i = 0; i < 40; ++i) {
    wait_for_wake_up();
    ASSERT_TRUE(shows_the_screen(2)) << "after wake-up " << i;
  }
  EXPECT_GT(fe_->presents(), presents);
  EXPECT_GT(live_->rt().gated_ticks(), 0u);
}

TEST_F(LiveViewTest, SuspendedTheViewIsDimmedAndTheGameWaits) {
  fe_->start(1);
  fe_->view().key(32, false);
  wait_for_wake_up();
  const uint32_t reading = live_->rt().timeGetTime();
  const uint64_t steps = live_->rt().gated_ticks();

  fe_->view().set_away(true);
  EXPECT_FALSE(fe_->wake_in_ms()) << "nothing to wake for while suspended";
  const render::Frame lit = drawn_whole(1);
  uint64_t lit_sum = 0, shown_sum = 0;
  for (size_t i = 0; i < lit.pixels.size(); ++i) {
    lit_sum += (lit.pixels[i] >> 8) & 0xFF;
    shown_sum += (fe_->picture().pixels[i] >> 8) & 0xFF;
  }
  EXPECT_LT(shown_sum, lit_sum * 8 / 10) << "the frame is dimmed under the paused mark";
  machine_.pass(60'000);
  fe_->view().pad_input(pad::PadInput{.kind = pad::PadInput::Kind::key, .key = 32});  // no input gets through
  EXPECT_EQ(live_->rt().timeGetTime(), reading);
  EXPECT_EQ(live_->rt().gated_ticks(), steps);

  fe_->view().set_away(false);
  EXPECT_EQ(live_->rt().timeGetTime(), reading) << "the clock goes on from where it stopped";
  EXPECT_TRUE(shows_the_screen(1));
  wait_for_wake_up();
  EXPECT_TRUE(shows_the_screen(1));
  EXPECT_GT(live_->rt().gated_ticks(), steps);
}

// A stream that takes `room` bytes, then fails as a full disk does.
class FillingBuffer final : public std::streambuf {
 public:
  explicit FillingBuffer(size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto taken = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    room_ -= static_cast<size_t>(taken);
    return taken;
  }

 private:
  size_t room_;
};

TEST_F(LiveViewTest, ARecordingThatStopsIsToldOnceAndTheGamePlaysOn) {
  FillingBuffer disk(600);
  std::ostream out(&disk);
  int asked = 0;
  live_->run().record(out, [&] {
    ++asked;
    return std::string("the disk is full");
  });
  fe_->start(1);
  fe_->view().key(32, false);  // the story, which its timers move on
  EXPECT_TRUE(fe_->messages().empty()) << "the start fits";
  for (int i = 0; i < 200 && live_->run().recording_good(); ++i) wait_for_wake_up();
  ASSERT_FALSE(live_->run().recording_good()) << "the story's lines fill the disk";
  ASSERT_EQ(fe_->messages().size(), 1u);
  EXPECT_EQ(fe_->messages()[0], "the disk is full");
  const uint64_t steps = live_->rt().gated_ticks();
  for (int i = 0; i < 20; ++i) wait_for_wake_up();
  EXPECT_GT(live_->rt().gated_ticks(), steps) << "the game goes on unrecorded";
  EXPECT_EQ(fe_->messages().size(), 1u) << "said once";
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(live_->run().recording_news_told());
  EXPECT_FALSE(live_->run().finish());
}

// A front end that names no file for its recording (the page keeps it in
// memory) is told in the game's own language that it stopped.
TEST(GameRun, ARecordingThatStopsUnnamedIsToldInTheGamesLanguage) {
  struct Case {
    const lang::Words& words;
    std::string told;
  };
  const Case cases[] = {
      {lang::kJapaneseWords, "記録はここで途切れます: 書き込めませんでした（ゲームは記録なしで続きます）"},
      {lang::kEnglishWords,
       "the recording stops here: it could not be written (the game goes on unrecorded)"},
  };
  for (const Case& c : cases) {
    const forms::VirtualClock clock;
    play::GameRun run(clock, 1, c.words);
    FillingBuffer disk(0);
    std::ostream out(&disk);
    run.record(out);
    run.start();
    EXPECT_EQ(run.recording_news(), c.told);
    EXPECT_EQ(run.recording_news(), "") << "told once";
  }
}

TEST_F(LiveViewTest, ClosingTheScreenEndsTheGame) {
  fe_->start(1);
  EXPECT_FALSE(fe_->has_ended());
  fe_->view().close();
  EXPECT_TRUE(fe_->has_ended());
  EXPECT_FALSE(fe_->wake_in_ms());
}

}  // namespace
