// Writing and reading recorded autoplay runs.
#include "app/bot/Recording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/bot/LevelList.h"
#include "app/bot/StateHash.h"
#include "engine/input/KeyNames.h"

namespace sea {

namespace {

// Turns a run into a list of steps, the steps into checksummed text, and such text back into
// steps. The writer's calls for a level, input, key, mouse or click add steps, and frameRan then
// adds the frame they apply to, so they must come before it. recordingText and parseRecording
// mirror each other: a change to a line's form in one needs the same change in the other. Reading
// checks the magic word, the version and the checksum before it looks at the lines between, and
// gives either a whole recording or an error.
constexpr const char* kMagic = "sharksea-recording";

// Padded with zeros to 16 digits, since parseRecording refuses a checksum of any other length; the
// 17th byte is the terminator.
std::string hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
  return buf;
}

// Numbers written so that reading them gives back the same bits.
std::string exact(double v) {
  char buf[40];
  // 17 significant digits are enough to tell any double from its neighbours; a float needs only 9.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
std::string exact(float v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

// The whole word must be the number: "12x" stops at the x and is refused, as is an empty word.
// `out` may already be changed by then, so callers use it only on true. "inf" and "nan" do read as
// floating-point numbers, which is why callers check for finite values where it matters.
template <class T>
bool readNumber(const std::string& word, T& out, int base = 10) {
  const char* end = word.data() + word.size();
  std::from_chars_result r;
  if constexpr (std::is_integral_v<T>) r = std::from_chars(word.data(), end, out, base);
  else r = std::from_chars(word.data(), end, out);
  return !word.empty() && r.ec == std::errc() && r.ptr == end;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

RecordingWriter::RecordingWriter(uint64_t seed, double frameTime, std::vector<int> levels) {
  recording_.seed = seed;
  recording_.frameTime = frameTime;
  recording_.levels = std::move(levels);
}

void RecordingWriter::startLevel(int level) {
  RecordedStep s;
  s.kind = RecordedStep::Kind::Level;
  s.level = level;
  recording_.steps.push_back(s);
}

// Only changes become steps. A name's first value is written even when it is 0, unlike a key's
// first release, which holdKey drops.
void RecordingWriter::holdInput(const std::string& name, float value) {
  for (auto& [held, v] : held_)
    if (held == name) {
      if (v == value) return;
      v = value;
      recording_.steps.push_back({RecordedStep::Kind::Input, 0, name, value, 0, 0, {}});
      return;
    }
  held_.emplace_back(name, value);
  recording_.steps.push_back({RecordedStep::Kind::Input, 0, name, value, 0, 0, {}});
}

void RecordingWriter::click(Vec2 at) {
  RecordedStep s;
  s.kind = RecordedStep::Kind::Click;
  s.at = at;
  recording_.steps.push_back(s);
}

void RecordingWriter::holdKey(KeyCode key, bool held) {
  auto it = std::find_if(keys_.begin(), keys_.end(), [&](const auto& k) { return k.first == key; });
  if (it != keys_.end() && it->second == held) return;
  if (it == keys_.end() && !held) return;  // never pressed: nothing to let go
  if (it == keys_.end()) keys_.emplace_back(key, held);
  else it->second = held;
  RecordedStep s;
  s.kind = RecordedStep::Kind::Key;
  s.key = key;
  s.value = held ? 1.0f : 0.0f;
  recording_.steps.push_back(s);
}

void RecordingWriter::moveMouse(Vec2 perFrame) {
  if (perFrame == mouse_) return;
  mouse_ = perFrame;
  RecordedStep s;
  s.kind = RecordedStep::Kind::Mouse;
  s.at = perFrame;
  recording_.steps.push_back(s);
}

// Frames with no step between them share one step: 60 quiet frames become "frames 60". A hash ends
// that step too, so the next frame starts a new count at 1.
void RecordingWriter::frameRan(std::optional<uint64_t> stateHash) {
  ++recording_.totalFrames;
  auto& steps = recording_.steps;
  if (!steps.empty() && steps.back().kind == RecordedStep::Kind::Frames) ++steps.back().frames;
  else steps.push_back({RecordedStep::Kind::Frames, 0, {}, 0, 1, 0, {}});
  // Here `frames` is the run's frame number so far, not a count to play.
  if (stateHash) steps.push_back({RecordedStep::Kind::Hash, 0, {}, 0, recording_.totalFrames, *stateHash, {}});
}

std::string recordingText(const Recording& r) {
  std::string out = std::string(kMagic) + " " + std::to_string(kRecordingVersion) + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "frame-time " + exact(r.frameTime) + "\n";
  out += "levels " + levelListText(r.levels) + "\n";
  for (const RecordedStep& s : r.steps) {
    switch (s.kind) {
      case RecordedStep::Kind::Level: out += "level " + std::to_string(s.level) + "\n"; break;
      case RecordedStep::Kind::Input: out += "input " + s.name + " " + exact(s.value) + "\n"; break;
      case RecordedStep::Kind::Frames: out += "frames " + std::to_string(s.frames) + "\n"; break;
      case RecordedStep::Kind::Hash: out += "hash " + std::to_string(s.frames) + " " + hex(s.hash) + "\n"; break;
      case RecordedStep::Kind::Click: out += "click " + exact(s.at.x) + " " + exact(s.at.y) + "\n"; break;
      case RecordedStep::Kind::Key: out += "key " + nameOfKey(s.key) + " " + (s.value != 0 ? "1" : "0") + "\n"; break;
      case RecordedStep::Kind::Mouse: out += "mouse " + exact(s.at.x) + " " + exact(s.at.y) + "\n"; break;
    }
  }
  out += "end " + std::to_string(r.totalFrames) + "\n";
  // The sum is taken before this line is appended, so it covers everything up to and including the
  // newline after "end".
  out += "checksum " + hex(fnv1a(out)) + "\n";
  return out;
}

bool saveRecording(const Recording& recording, const std::filesystem::path& file, std::string& why) {
  // Binary mode keeps each newline a single byte on Windows too; otherwise the bytes on disk would
  // differ from those the checksum was taken over.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << recordingText(recording);
  // Buffered text may fail only when it is written out, so the stream is flushed before its state
  // is tested.
  out.flush();
  if (!out) {
    why = "cannot write the recording " + file.string();
    return false;
  }
  return true;
}

ReadRecording parseRecording(const std::string& text, const std::string& fileName) {
  ReadRecording result;
  // Each refusal goes through here, so an error never comes with a recording.
  auto refuse = [&](const std::string& why) {
    result.recording.reset();
    result.error = fileName + ": " + why;
    return result;
  };
  if (text.rfind(std::string(kMagic) + " ", 0) != 0)
    return refuse("not a sharksea recording (it does not start with \"" + std::string(kMagic) + "\")");
  {
    // The version is checked before the checksum, so a recording of another version is reported as
    // that and not as damaged.
    std::vector<std::string> first = words(text.substr(0, text.find('\n')));
    int version = 0;
    if (first.size() != 2 || !readNumber(first[1], version)) return refuse("damaged: line 1 names no version");
    if (version != kRecordingVersion)
      return refuse("a recording of version " + first[1] + "; this sharksea reads version " +
                    std::to_string(kRecordingVersion) + " only");
  }
  // The last "checksum " in the text has to begin a line; a match inside another line does not
  // count.
  size_t sumAt = text.rfind("checksum ");
  if (sumAt == std::string::npos || (sumAt > 0 && text[sumAt - 1] != '\n'))
    return refuse("damaged: it ends before its checksum line");
  std::vector<std::string> sumWords = words(text.substr(sumAt));
  uint64_t recorded = 0;
  // The line must hold two words, the second of 16 hex digits, and end in the file's final
  // newline. A file cut short by that one byte is refused, and so is text added after it.
  if (sumWords.size() != 2 || !readNumber(sumWords[1], recorded, 16) || sumWords[1].size() != 16 ||
      text.back() != '\n' || text.find('\n', sumAt) != text.size() - 1)
    return refuse("damaged: the checksum line does not read");
  if (fnv1a(std::string_view(text).substr(0, sumAt)) != recorded)
    return refuse("damaged: the checksum does not match its contents");

  // Filled apart from the result and moved in only at the end, so a bad line halfway leaves
  // nothing half read.
  Recording r;
  bool ended = false;
  std::istringstream lines(text.substr(0, sumAt));
  std::string line;
  // The first line was checked above; skipping it keeps lineNo in step with the file.
  std::getline(lines, line);
  int lineNo = 1;
  int64_t frames = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    auto bad = [&](const std::string& why) { return refuse("damaged: line " + std::to_string(lineNo) + ": " + why); };
    std::vector<std::string> w = words(line);
    if (w.empty()) return bad("empty line");
    if (ended) return bad("lines after \"end\"");
    const std::string& key = w[0];
    if (key == "seed" && w.size() == 2) {
      if (!readNumber(w[1], r.seed)) return bad("the seed does not read");
    } else if (key == "frame-time" && w.size() == 2) {
      // Written as a negated range so that NaN, which fails every comparison, is refused as well.
      if (!readNumber(w[1], r.frameTime) || !(r.frameTime >= kShortestFrameTime && r.frameTime <= kLongestFrameTime))
        return bad("the frame time is not a number of seconds from " + frameTimeRangeText());
    } else if (key == "levels" && w.size() == 2) {
      LevelList list = parseLevelList(w[1]);
      if (!list.error.empty()) return bad(list.error);
      r.levels = list.levels;
    } else if (key == "level" && w.size() == 2) {
      RecordedStep s;
      s.kind = RecordedStep::Kind::Level;
      if (!readNumber(w[1], s.level) || s.level < 1 || s.level > kBotLevelCount) return bad("no such level");
      r.steps.push_back(s);
    } else if (key == "input" && w.size() >= 3 && line.rfind("input ", 0) == 0) {
      // The name may hold spaces ("Mouse X"): it runs up to the value, the last word.
      RecordedStep s;
      s.kind = RecordedStep::Kind::Input;
      // In "input Mouse X 0.5" the last space is at 13 and the name starts at 6, so 7 characters
      // are taken: "Mouse X".
      s.name = line.substr(std::string("input ").size(), line.rfind(' ') - std::string("input ").size());
      if (!readNumber(w.back(), s.value) || !std::isfinite(s.value)) return bad("the input's value does not read");
      r.steps.push_back(s);
    } else if (key == "key" && w.size() >= 3) {
      // The key's name may hold spaces ("left shift"): it runs up to the last word, 1 or 0.
      RecordedStep s;
      s.kind = RecordedStep::Kind::Key;
      // "key left shift 1" has its last space at 14, which leaves the 10 characters of "left
      // shift" after the 4 of "key ".
      const std::string name = line.substr(4, line.rfind(' ') - 4);
      std::optional<KeyCode> code = keyFromName(name);
      if (!code || (w.back() != "0" && w.back() != "1")) return bad("the key does not read");
      s.key = *code;
      s.value = w.back() == "1" ? 1.0f : 0.0f;
      r.steps.push_back(s);
    } else if (key == "mouse" && w.size() == 3) {
      RecordedStep s;
      s.kind = RecordedStep::Kind::Mouse;
      if (!readNumber(w[1], s.at.x) || !readNumber(w[2], s.at.y) || !std::isfinite(s.at.x) || !std::isfinite(s.at.y))
        return bad("the mouse's motion does not read");
      r.steps.push_back(s);
    } else if (key == "click" && w.size() == 3) {
      RecordedStep s;
      s.kind = RecordedStep::Kind::Click;
      if (!readNumber(w[1], s.at.x) || !readNumber(w[2], s.at.y) || !std::isfinite(s.at.x) || !std::isfinite(s.at.y))
        return bad("the click's point does not read");
      r.steps.push_back(s);
    } else if (key == "frames" && w.size() == 2) {
      // No kind is set, because a new step is a Frames step by default.
      RecordedStep s;
      if (!readNumber(w[1], s.frames) || s.frames < 1) return bad("the frame count does not read");
      // Comparing with what is left avoids an overflowing sum: after 19,999,000 frames a line may
      // add 1,000 at most, and a huge count is refused before it is added.
      if (s.frames > kMostRecordedFrames - frames)
        return bad("the run goes on past " + std::to_string(kMostRecordedFrames) + " frames");
      frames += s.frames;
      r.steps.push_back(s);
    } else if (key == "hash" && w.size() == 3) {
      RecordedStep s;
      s.kind = RecordedStep::Kind::Hash;
      if (!readNumber(w[1], s.frames) || !readNumber(w[2], s.hash, 16)) return bad("the hash does not read");
      // A hash must stand right after the frame it names: following two lines of "frames 60", only
      // "hash 120" fits.
      if (s.frames != frames) return bad("a hash of frame " + w[1] + " after frame " + std::to_string(frames));
      r.steps.push_back(s);
    } else if (key == "end" && w.size() == 2) {
      // The total must equal the sum of the "frames" lines read so far.
      if (!readNumber(w[1], r.totalFrames) || r.totalFrames != frames)
        return bad("the run's frame count does not match its frames");
      ended = true;
    } else {
      return bad("cannot read \"" + line + "\"");
    }
  }
  if (!ended) return refuse("damaged: it has no \"end\" line");
  // A missing seed or frame time leaves the defaults of Recording in place, but levels have no
  // default to fall back on.
  if (r.levels.empty()) return refuse("damaged: it names no levels");
  result.recording = std::move(r);
  return result;
}

ReadRecording loadRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "cannot read the recording " + file.string()};
  std::stringstream text;
  text << in.rdbuf();
  return parseRecording(text.str(), file.string());
}

}  // namespace sea
