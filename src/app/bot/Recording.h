// A recorded autoplay run: the seed and options it ran with, and for every
// frame the input the bot held, with a hash of the scene state every 60
// frames. On disk it is a versioned text file ending in a checksum of
// everything before it; a file of another version, or one whose checksum or
// lines do not read, is refused with the reason.
//
//   sharksea-recording 1
//   seed 1
//   frame-time 0.016666666666666666
//   levels 1-3
//   level 1                  the bot starts level 1 from the level selection
//   input Vertical 1         held from the next frame on, until changed
//   key left shift 1         a key held (1) or let go (0) from the next frame on
//   mouse 12.5 -3            the mouse's motion every frame from the next on, in pixels (y up), until changed
//   click 1180 84            a click at that screen point (from the bottom-left) before the next frame
//   frames 60                that many frames with the input as held
//   hash 60 9c1d…            the scene state after frame 60 of the run
//   …
//   end 2412                 frames in the whole run
//   checksum 51f0…           FNV-1a of every byte before this line
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace sea {

inline constexpr int kRecordingVersion = 1;
inline constexpr int64_t kHashEveryFrames = 60;
// A recording holds at most this many frames (the bot's run over all ten
// levels at the shortest frame time takes under 3 million).
inline constexpr int64_t kMostRecordedFrames = 20'000'000;

struct RecordedStep {
  enum class Kind { Level, Input, Frames, Hash, Click, Key, Mouse };
  Kind kind = Kind::Frames;
  int level = 0;        // Level: 1 … 10
  std::string name;     // Input: the axis or button
  float value = 0;      // Input; Key: 1 held, 0 let go
  int64_t frames = 0;   // Frames: how many; Hash: after which frame of the run
  uint64_t hash = 0;    // Hash
  Vec2 at;              // Click: the screen point, from the bottom-left; Mouse: the motion a frame
  KeyCode key = KeyCode::None;  // Key
};

struct Recording {
  uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;
  std::vector<int> levels;
  std::vector<RecordedStep> steps;
  int64_t totalFrames = 0;
};

// Builds a recording as the run goes, folding frames of unchanged input together.
class RecordingWriter {
 public:
  RecordingWriter(uint64_t seed, double frameTime, std::vector<int> levels);

  void startLevel(int level);
  // The input held for the next frame: every name the bot sets, with its value.
  void holdInput(const std::string& name, float value);
  // A click at a screen point before the next frame, as a finger's tap.
  void click(Vec2 at);
  // A key held or let go, and the mouse's motion a frame, from the next frame on (written when they change).
  void holdKey(KeyCode key, bool held);
  void moveMouse(Vec2 perFrame);
  // One frame ran; `stateHash` is given after every kHashEveryFrames-th frame.
  void frameRan(std::optional<uint64_t> stateHash);

  const Recording& recording() const { return recording_; }

 private:
  Recording recording_;
  std::vector<std::pair<std::string, float>> held_;
  std::vector<std::pair<KeyCode, bool>> keys_;
  Vec2 mouse_;
};

// The file's text, checksum included.
std::string recordingText(const Recording& recording);
// Writes the file; false with the reason when it cannot be written.
bool saveRecording(const Recording& recording, const std::filesystem::path& file, std::string& why);

struct ReadRecording {
  std::optional<Recording> recording;
  std::string error;  // why the file was refused
};

ReadRecording parseRecording(const std::string& text, const std::string& fileName);
ReadRecording loadRecording(const std::filesystem::path& file);

}  // namespace sea
