// Recorded runs: what is written reads back the same, and a file that is
// not a recording, of another version or damaged is refused with the reason.
#include <gtest/gtest.h>

#include "app/bot/Recording.h"
#include "app/bot/StateHash.h"

namespace sea {
namespace {

// Gives 130 frames of level 1 and 3 of level 2, 133 in all, and uses each kind of step. The values
// 0.1f and 1/30 have no exact binary form, so they show whether the text keeps enough digits.
Recording sampleRun() {
  RecordingWriter w(42, 1.0 / 30.0, {1, 2, 3, 7});
  w.startLevel(1);
  for (int f = 1; f <= 130; ++f) {
    // Inputs are set before the frame they apply to: Vertical turns to 1 for frame 40 and
    // Horizontal to -0.35 for frame 100. Every other call repeats the value already held.
    w.holdInput("Vertical", f < 40 ? 0.0f : 1.0f);
    w.holdInput("Horizontal", f < 100 ? 0.1f : -0.35f);
    // The frame number is in the low digits of the made-up hash, so a hash attached to the wrong
    // frame shows. Frame 60 gives feedface0000003c.
    w.frameRan(f % kHashEveryFrames == 0 ? std::optional<uint64_t>(0xfeedface00000000ull + uint64_t(f))
                                         : std::nullopt);
  }
  w.startLevel(2);
  w.holdInput("DropFire", 1);
  w.holdInput("Mouse X", -2.5f);
  w.click({1180.25f, 84.5f});
  w.frameRan(std::nullopt);
  // On foot: keys held and let go, the mouse's motion.
  w.holdKey(KeyCode::LeftShift, true);
  w.holdKey(KeyCode::W, true);
  w.moveMouse({12.5f, -3});
  w.frameRan(std::nullopt);
  w.holdKey(KeyCode::LeftShift, false);
  // Motion stays in force until it is changed, like a held key, so stopping the mouse takes a step
  // of its own, written as "mouse 0 0".
  w.moveMouse({});
  w.frameRan(std::nullopt);
  return w.recording();
}

// The body of a recording with its checksum made right again.
std::string checksummed(std::string body) {
  // The line needs 27 bytes: 9 for the word and space, 16 hex digits, the newline and the closing
  // null.
  char sum[40];
  std::snprintf(sum, sizeof sum, "checksum %016llx\n", (unsigned long long)fnv1a(body));
  return body + sum;
}

// Searches from the end, as the checksum is the last line, and keeps the newline before it so that
// more lines can be appended.
std::string bodyOf(const std::string& text) { return text.substr(0, text.rfind("checksum ")); }

TEST(Recording, WhatIsWrittenReadsBackStepForStep) {
  Recording run = sampleRun();
  EXPECT_EQ(run.totalFrames, 133);
  ReadRecording back = parseRecording(recordingText(run), "run.rec");
  // Fatal, because the next line dereferences the recording. The size check before the loop is
  // fatal for the same reason: both lists are indexed together.
  ASSERT_TRUE(back.recording) << back.error;
  const Recording& r = *back.recording;
  EXPECT_EQ(r.seed, 42u);
  EXPECT_EQ(r.frameTime, 1.0 / 30.0);
  EXPECT_EQ(r.levels, (std::vector<int>{1, 2, 3, 7}));
  EXPECT_EQ(r.totalFrames, 133);
  ASSERT_EQ(r.steps.size(), run.steps.size());
  for (size_t i = 0; i < r.steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.steps[i].kind, run.steps[i].kind);
    EXPECT_EQ(r.steps[i].level, run.steps[i].level);
    EXPECT_EQ(r.steps[i].name, run.steps[i].name);
    EXPECT_EQ(r.steps[i].value, run.steps[i].value);  // bit for bit
    EXPECT_EQ(r.steps[i].frames, run.steps[i].frames);
    EXPECT_EQ(r.steps[i].hash, run.steps[i].hash);
    EXPECT_EQ(r.steps[i].at.x, run.steps[i].at.x);
    EXPECT_EQ(r.steps[i].at.y, run.steps[i].at.y);
    EXPECT_EQ(r.steps[i].key, run.steps[i].key);
  }
  // Pins the order within a frame, with keys and motion coming before the frame count they apply
  // to. W is not written again while it stays held.
  EXPECT_NE(recordingText(run).find("key left shift 1\nkey w 1\nmouse 12.5 -3\nframes 1\nkey left shift 0\nmouse 0 0\n"),
            std::string::npos);
}

TEST(Recording, UnchangedInputIsNotWrittenAgain) {
  std::string text = recordingText(sampleRun());
  // Vertical changes once, Horizontal once: two lines each, not one a frame.
  size_t verticals = 0;
  for (size_t at = text.find("input Vertical"); at != std::string::npos; at = text.find("input Vertical", at + 1))
    ++verticals;
  EXPECT_EQ(verticals, 2u);
  // Vertical changes before frame 40, so frames 40 to 60 make a run of 21. The hash at frame 60
  // ends that run, though no input changes there.
  EXPECT_NE(text.find("frames 21\nhash 60 feedface0000003c\n"), std::string::npos) << text;
}

TEST(Recording, OtherFilesAndDamagedOnesAreRefusedWithTheReason) {
  const std::string good = recordingText(sampleRun());
  std::string flipped = good;
  // Offset 15 is the digit after "input Vertical ". The changed line is still well formed, so only
  // the checksum can tell.
  flipped[good.find("input Vertical 1") + 15] = '0';
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a sharksea recording"},
      {"{\"frames\": []}\n", "not a sharksea recording"},
      {"sharksea-recording 2\nseed 1\n", "a recording of version 2; this sharksea reads version 1 only"},
      {good.substr(0, good.size() / 2), "damaged: it ends before its checksum line"},
      {flipped, "damaged: the checksum does not match its contents"},
      {good.substr(0, good.size() - 3) + "\n", "damaged: the checksum line does not read"},
      {checksummed(bodyOf(good) + "frames 3\n"), "lines after \"end\""},
      {checksummed("sharksea-recording 1\nseed 1\nlevels 1\nlevel 11\nend 0\n"), "line 4: no such level"},
      {checksummed("sharksea-recording 1\nseed 1\nlevels 1\nframes 60\nhash 59 00ff\nend 60\n"),
       "line 5: a hash of frame 59 after frame 60"},
      {checksummed("sharksea-recording 1\nlevels 1\nframes 2\nend 3\n"), "line 4: the run's frame count"},
      {checksummed("sharksea-recording 1\nlevels 1\ninput Vertical fast\nend 0\n"), "line 3: the input's value"},
      {checksummed("sharksea-recording 1\nlevels 1\nclick 10\nend 0\n"), "line 3: cannot read \"click 10\""},
      {checksummed("sharksea-recording 1\nlevels 1\nclick 10 up\nend 0\n"), "line 3: the click's point"},
      {checksummed("sharksea-recording 1\nlevels 1\nframes 2\n"), "it has no \"end\" line"},
      {checksummed("sharksea-recording 1\nlevels 1\njump\nend 0\n"), "line 3: cannot read \"jump\""},
      {checksummed("sharksea-recording 1\nlevels 1\nkey lft 1\nend 0\n"), "line 3: the key does not read"},
      {checksummed("sharksea-recording 1\nlevels 1\nkey w 2\nend 0\n"), "line 3: the key does not read"},
      {checksummed("sharksea-recording 1\nlevels 1\nmouse 1 nan\nend 0\n"), "line 3: the mouse's motion"},
      // Frame times and counts a replay could not get through, and numbers past their type.
      {checksummed("sharksea-recording 1\nframe-time inf\nlevels 1\nend 0\n"),
       "line 2: the frame time is not a number of seconds from 0.001 to 1"},
      {checksummed("sharksea-recording 1\nframe-time 1e300\nlevels 1\nend 0\n"), "line 2: the frame time"},
      {checksummed("sharksea-recording 1\nframe-time 0\nlevels 1\nend 0\n"), "line 2: the frame time"},
      {checksummed("sharksea-recording 1\nlevels 1\nframes 100000000\nend 100000000\n"),
       "line 3: the run goes on past 20000000 frames"},
      {checksummed("sharksea-recording 1\nlevels 1\nframes 9223372036854775807\nframes 9223372036854775807\nend "
                   "0\n"),
       "line 3: the run goes on past"},
      {checksummed("sharksea-recording 1\nlevels 1\nframes 19999999\nframes 2\nend 20000001\n"),
       "line 4: the run goes on past"},
      {checksummed("sharksea-recording 1\nlevels 1\ninput Vertical nan\nend 0\n"), "line 3: the input's value"},
      {checksummed("sharksea-recording 1\nlevels 1\nclick inf 3\nend 0\n"), "line 3: the click's point"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    ReadRecording r = parseRecording(text, "run.rec");
    EXPECT_FALSE(r.recording);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message opens with the file's name.
    EXPECT_EQ(r.error.rfind("run.rec: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace sea
