// The command line: good lines fill the options, bad ones are refused with
// a message naming what was wrong.
#include <gtest/gtest.h>

#include <functional>

#include "app/Options.h"

namespace sea {
namespace {

// A command line that must be accepted, with the checks to run on what it was read into. Each
// check looks only at the options its line is about.
struct GoodLine {
  std::vector<std::string> args;
  std::function<void(const Options&)> check;
};

// Every line goes through the parser on its own, starting with the empty one, which pins down the
// defaults.
TEST(Options, GoodLinesFillTheOptions) {
  const GoodLine lines[] = {
      {{}, [](const Options& o) {
         EXPECT_EQ(o.mode, Mode::Play);
         EXPECT_FALSE(o.headless);
         EXPECT_EQ(o.seed, 1u);
         EXPECT_DOUBLE_EQ(o.frameTime, 1.0 / 60.0);
         // With the default frame time of 1/60 s, 600 frames make ten seconds.
         EXPECT_EQ(o.frames, 600);
         EXPECT_EQ(o.contentDir, SEA_CONTENT_DIR);
         // Only checked for being filled in, not for a fixed path.
         EXPECT_FALSE(o.profileDir.empty());
         // The host stays unset when nobody names one, so later code can tell that from a host
         // that was asked for.
         EXPECT_FALSE(o.host.has_value());
         EXPECT_EQ(o.channel, "Other");
       }},
      {{"play", "--headless", "--seed", "42", "--frames", "0", "--frame-time", "0.02"},
       [](const Options& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.seed, 42u);
         // Zero is a valid count and must not be taken for "not given", which would leave 600.
         EXPECT_EQ(o.frames, 0);
         EXPECT_DOUBLE_EQ(o.frameTime, 0.02);
       }},
      {{"drive", "--profile", "/tmp/p", "--content=/tmp/c", "--scene", "shop"},
       [](const Options& o) {
         EXPECT_EQ(o.mode, Mode::Drive);
         EXPECT_EQ(o.profileDir, "/tmp/p");
         // This line mixes the two ways of giving a value, "--profile /tmp/p" and
         // "--content=/tmp/c"; both have to work.
         EXPECT_EQ(o.contentDir, "/tmp/c");
         EXPECT_EQ(o.scene, "shop");
         EXPECT_FALSE(o.window);
       }},
      {{"drive", "--window"}, [](const Options& o) { EXPECT_TRUE(o.window); }},
      {{"--host", "jvm", "--channel", "Vivo", "--level", "10", "--autoplay", "--fullscreen"},
       [](const Options& o) {
         // Comparing the optional with a plain value also fails when it is empty, so no separate
         // has_value() check is needed.
         EXPECT_EQ(o.host, HostKind::Jvm);
         EXPECT_EQ(o.channel, "Vivo");
         EXPECT_EQ(o.level, 10);
         EXPECT_TRUE(o.autoplay);
         EXPECT_TRUE(o.fullscreen);
       }},
      {{"--autoplay", "--levels", "2-4,7,3", "--record", "run.rec", "--replay=old.rec"},
       [](const Options& o) {
         // "2-4,7,3" spreads to 2, 3, 4, 7, 3; the result is sorted and the second 3 is dropped.
         EXPECT_EQ(o.levels, (std::vector<int>{2, 3, 4, 7}));
         EXPECT_EQ(o.record, "run.rec");
         EXPECT_EQ(o.replay, "old.rec");
       }},
      {{"prefs", "set", "PLAYER_CASH", "-5", "--profile", "/tmp/p"},
       [](const Options& o) {
         EXPECT_EQ(o.mode, Mode::Prefs);
         // The words after prefs are kept as they are, so "-5" is a value here and not an unknown
         // option, while --profile after it is still read as an option.
         EXPECT_EQ(o.prefsArgs, (std::vector<std::string>{"set", "PLAYER_CASH", "-5"}));
         EXPECT_EQ(o.profileDir, "/tmp/p");
       }},
      {{"drive", "--seed", "7", "--help"}, [](const Options& o) { EXPECT_EQ(o.mode, Mode::Help); }},
      {{"prefs", "-h"}, [](const Options& o) { EXPECT_EQ(o.mode, Mode::Help); }},
      {{"--profile=/tmp/q", "prefs", "list"}, [](const Options& o) { EXPECT_EQ(o.profileDir, "/tmp/q"); }},
      {{"--version"}, [](const Options& o) { EXPECT_EQ(o.mode, Mode::Version); }},
      {{"--seed", "3", "drive", "--frames", "5"},
       [](const Options& o) {
         // The mode may come after some of the options: the seed before it and the frames after it
         // both count.
         EXPECT_EQ(o.mode, Mode::Drive);
         EXPECT_EQ(o.seed, 3u);
         EXPECT_EQ(o.frames, 5);
       }},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(::testing::PrintToString(line.args));
    ParsedOptions p = parseOptions(line.args);
    // Stops at a refused line, whose options would only add misleading failures to the check.
    ASSERT_EQ(p.error, "");
    line.check(p.options);
  }
}

TEST(Options, BadLinesAreRefusedNamingTheProblem) {
  // Each text is only a part of the error, so a short one such as "--seed" asks no more than that
  // the option is named. The longer ones fix the wording and the range. "nan" has a case of its
  // own because every ordering comparison with it is false, so a test for "too small or too large"
  // alone would let it through.
  const std::pair<std::vector<std::string>, std::string> lines[] = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"play", "extra"}, "extra"},
      {{"--seed"}, "--seed"},
      {{"--seed", "-1"}, "--seed: wants a whole number from 0 up, got '-1'"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--frames", "-3"}, "--frames: wants a whole number from 0 up"},
      {{"--frame-time", "0"}, "--frame-time: wants a number of seconds from 0.001 to 1"},
      {{"--frame-time", "nan"}, "--frame-time: wants a number of seconds from 0.001 to 1"},
      {{"--frame-time", "inf"}, "--frame-time: wants a number of seconds from 0.001 to 1, got 'inf'"},
      {{"--frame-time", "1e300"}, "--frame-time: wants a number of seconds from 0.001 to 1"},
      {{"--after", "-1"}, "--after: wants a number of seconds from 0 up"},
      {{"--level", "11"}, "--level: Value 11 not in range 1 to 10"},
      {{"--level", "0"}, "--level: Value 0 not in range 1 to 10"},
      {{"--levels", "0-3"}, "--levels wants level numbers 1 to 10"},
      {{"--levels", "4-2"}, "4-2 runs backwards"},
      {{"--levels", "1,,2"}, "--levels wants level numbers 1 to 10"},
      {{"--levels", "3-"}, "--levels wants level numbers 1 to 10"},
      {{"--host", "phone"}, "--host: phone not in {desktop,record,jvm}"},
      {{"--headless=maybe"}, "--headless"},
      {{"prefs", "list", "--seed", "3"}, "--seed"},
      {{"drive", "--scene"}, "--scene"},
  };
  for (const auto& [args, message] : lines) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_NE(parseOptions(args).error.find(message), std::string::npos) << parseOptions(args).error;
  }
}

// Starts with a set of options that draws no notice, then asks for several things at once and
// removes the reasons for the notices step by step.
TEST(Options, OptionsThatDoNothingHereAreNamedAndTheRestIsQuiet) {
  Options plain;
  plain.host = HostKind::Desktop;
  plain.level = 3;  // plays level 3, in the window or headless
  EXPECT_TRUE(unavailableNotices(plain).empty());

  Options asking;
  asking.host = HostKind::Jvm;
  asking.level = 3;
  asking.scene = "shop";
  asking.record = "run.rec";
  asking.fullscreen = true;
  asking.headless = true;
  auto notices = unavailableNotices(asking);
  // The notices come in a fixed order, which the three checks by index rely on. The host and the
  // level draw none.
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_NE(notices[0].find("--record"), std::string::npos);
  EXPECT_NE(notices[1].find("--fullscreen"), std::string::npos);
  EXPECT_NE(notices[2].find("--scene is ignored"), std::string::npos);

  // Only the notice about --fullscreen goes away, so three become two.
  asking.headless = false;  // a window to fill
  EXPECT_EQ(unavailableNotices(asking).size(), 2u);

  // The bot plays the level asked for and records its run.
  asking.autoplay = true;
  // The last two wishes are withdrawn, which leaves --record; with autoplay on, that draws no
  // notice either.
  asking.fullscreen = false;
  asking.scene.clear();
  EXPECT_TRUE(unavailableNotices(asking).empty());
}

}  // namespace
}  // namespace sea
