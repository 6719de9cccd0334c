// The bot's run and its replay.
#include "app/bot/Autoplay.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <set>

#include "app/Startup.h"
#include "app/bot/LevelList.h"
#include "app/bot/LevelPilot.h"
#include "app/bot/LevelPlan.h"
#include "app/bot/LevelTrack.h"
#include "app/bot/Recording.h"
#include "app/bot/StateHash.h"
#include "app/bot/TempProfile.h"
#include "engine/core/time/Clock.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "platform/ui_layout.h"

namespace sea {

namespace {

// Real seconds a level may run past its own time before the bot gives up
// on it (the objective panel, the last seconds of a completion).
constexpr double kGraceSeconds = 60;

// Takes the options by value, so the profile folder and host can be replaced without changing the
// caller's. A host named on the command line is kept.
std::unique_ptr<Engine> botEngine(Options o, const TempProfile& profile) {
  o.profileDir = profile.path();
  if (!o.host) o.host = HostKind::Record;  // nobody watches the ads
  return std::make_unique<Engine>(engineConfig(o, /*echoLog=*/false));
}

// The run's frames: the input held for each, the frame itself, and the
// recording with its hash every kHashEveryFrames frames.
class RunFrames {
 public:
  // The writer may be null; frames then run the same way and nothing is recorded.
  RunFrames(Engine& engine, RecordingWriter* writer) : engine_(engine), writer_(writer) {}

  // Sets the input in the engine and in the recording alike, and remembers the name so that
  // releaseAll can put it back to 0.
  void hold(const std::string& name, float value) {
    engine_.input().set(name, value);
    names_.insert(name);
    if (writer_) writer_->holdInput(name, value);
  }
  // A key held or let go, as a person's hand on the keyboard.
  void holdKey(KeyCode key, bool held) {
    engine_.input().scripted().setKey(key, held);
    keys_.insert(key);
    if (writer_) writer_->holdKey(key, held);
  }
  // The mouse moved by so many pixels over each frame from the next on.
  void moveMouse(Vec2 perFrame) {
    engine_.input().scripted().setMouseMotion(perFrame);
    if (writer_) writer_->moveMouse(perFrame);
  }
  // A tap on the screen between two frames, as a finger gives it.
  void click(Vec2 at) {
    ui::clickAt(at);
    if (writer_) writer_->click(at);
  }
  void releaseAll() {
    // Walks copies, because hold and holdKey insert into the sets being walked. The releases go
    // through them so that they are recorded too and a replay lets go as well.
    for (const std::string& name : std::set<std::string>(names_)) hold(name, 0);
    for (KeyCode key : std::set<KeyCode>(keys_)) holdKey(key, false);
    moveMouse({});
  }
  void frame() {
    engine_.frame();
    ++count_;
    if (writer_) {
      // The count runs on over level changes, so hashes are evenly spaced over the whole run, not
      // per level. The hash is taken after the frame, which is where a replay compares it.
      bool hashHere = count_ % kHashEveryFrames == 0;
      writer_->frameRan(hashHere ? std::optional<uint64_t>(sceneStateHash(engine_)) : std::nullopt);
    }
  }

 private:
  Engine& engine_;
  RecordingWriter* writer_;
  std::set<std::string> names_;
  std::set<KeyCode> keys_;
  int64_t count_ = 0;
};

std::string notPlayable(int level, const std::string& why) {
  return "level " + std::to_string(level) + ": not playable yet (" + why + ")";
}

// The reason the way through the level is beyond the bot, or empty: going
// ashore needs the button that leaves the boat, and a level that ends at sea
// needs its route to go back aboard after the last landing.
std::string routeBeyondTheBot(const LevelPlan& plan, const LevelScene& scene) {
  // Landing at A, boarding at B and landing at C leaves C here; a route that boards after its last
  // landing leaves null. The button checks in the loop come first, so a missing button is reported
  // before the destination is considered.
  const RoutePoint* onFoot = nullptr;  // the last landing not followed by boarding
  for (const RoutePoint& p : plan.route) {
    if (p.ashore && !scene.hasLeaveBoatButton())
      return "it needs going ashore, and the scene has no button to leave the boat";
    if (p.aboard && !scene.hasBoardButton()) return "it needs boarding again, and the scene has no button for it";
    if (p.ashore) onFoot = &p;
    if (p.aboard) onFoot = nullptr;
  }
  if (onFoot && !scene.destinationsAshore()) {
    char why[200];
    std::snprintf(why, sizeof why,
                  "its destination lies at sea after going ashore at (%g, %g), and its route does not go back aboard",
                  double(onFoot->at.x), double(onFoot->at.z));
    return why;
  }
  return {};
}

LevelReport playLevel(Engine& engine, RunFrames& run, RecordingWriter* writer, int level, const LevelPlan& plan) {
  if (writer) writer->startLevel(level);
  // The same RunFrames serves one level after another, so keys still held from the last level
  // would otherwise steer this one.
  run.releaseAll();
  if (std::string why; !startLevelFromSelection(engine, level, why)) return {notPlayable(level, why)};

  LevelTrack track(engine, level);
  // The scene is examined only once the survey is done. The frames spent loading go through
  // run.frame() like the rest, so they are recorded and count towards the report.
  while (!track.surveyed()) {
    if (track.loadingStuck()) return {notPlayable(level, "the gameplay scene did not come in"), false, track.frames()};
    run.frame();
    track.frameRan();
  }
  if (std::string why = track.scene().missingForPlay(); !why.empty())
    return {notPlayable(level, why), false, track.frames()};
  if (std::string why = routeBeyondTheBot(plan, track.scene()); !why.empty())
    return {notPlayable(level, why), false, track.frames()};

  LevelPilot pilot(track.scene(), plan);
  // A plan of 120 seconds gives 180, and one without a time gives 360. At a frame time of 0.25 s,
  // 180 seconds make a cap of 720 frames, loading frames included, as track.frames() counts them.
  double seconds = (plan.seconds > 0 ? plan.seconds : 300) + kGraceSeconds;
  auto frameCap = int64_t(seconds / engine.config().frameTime);
  while (track.scene().outcome() == LevelOutcome::Running && track.frames() < frameCap) {
    // The pilot decides on what the last frame left behind. The whole order is applied before the
    // next frame runs, so that frame already sees it and the recording has the input ahead of the
    // frame.
    PilotOrder order = pilot.decide(track.frames(), engine.clock().deltaTime());
    for (const auto& [name, value] : order.held) run.hold(name, value);
    for (const auto& [key, held] : order.keys) run.holdKey(key, held);
    run.moveMouse(order.mouse);
    if (order.click) run.click(*order.click);
    run.frame();
    track.frameRan();
  }
  // A level stopped by the frame cap is still Running, so it is reported as not completed.
  return {track.outcomeSummary(), track.scene().outcome() == LevelOutcome::Completed, track.frames()};
}

// An explicit list wins over a single level; with neither, the levels from 1 to kBotLevelCount are
// played in order.
std::vector<int> levelsToPlay(const Options& o) {
  if (!o.levels.empty()) return o.levels;
  if (o.level) return {*o.level};
  std::vector<int> all;
  for (int n = 1; n <= kBotLevelCount; ++n) all.push_back(n);
  return all;
}

}  // namespace

LevelReport playLevelWithBot(Engine& engine, RecordingWriter* writer, int level, const LevelPlan& plan) {
  // A RunFrames of its own: the hash count starts at 0, and inputs held before this call are
  // unknown to it and are not released.
  RunFrames run(engine, writer);
  return playLevel(engine, run, writer, level, plan);
}

int runAutoplay(const Options& o, std::ostream& out, std::ostream& err) {
  LevelPlans plans = readLevelPlans(o.contentDir / "levels.json");
  if (!plans.error.empty()) {
    err << "sharksea: the bot cannot read the level table: " << plans.error << '\n';
    return 1;
  }
  std::vector<int> levels = levelsToPlay(o);
  // Declared before the engine so that it is destroyed after it; the engine's profile lies in this
  // folder until the end.
  TempProfile profile;
  std::unique_ptr<Engine> engine = botEngine(o, profile);
  std::unique_ptr<RecordingWriter> writer;
  if (!o.record.empty()) writer = std::make_unique<RecordingWriter>(o.seed, o.frameTime, levels);
  RunFrames run(*engine, writer.get());
  // A level that cannot be played still gives its line, and the run goes on to the next without
  // changing the exit code.
  for (int level : levels)
    out << playLevel(*engine, run, writer.get(), level, plans.of(level)).line << '\n' << std::flush;
  if (writer) {
    std::string why;
    if (!saveRecording(writer->recording(), o.record, why)) {
      err << "sharksea: " << why << '\n';
      return 1;
    }
    out << "recorded " << writer->recording().totalFrames << " frames to " << o.record.string() << '\n';
  }
  return 0;
}

// Feeds the recorded steps to a new engine in their order. An input, key or mouse motion stays in
// force until a later step changes it, so the steps between two frame runs together set up the
// next frames.
int runReplay(const Options& o, std::ostream& out, std::ostream& err) {
  ReadRecording read = loadRecording(o.replay);
  if (!read.recording) {
    err << "sharksea: refused the replay: " << read.error << '\n';
    return 1;
  }
  const Recording& rec = *read.recording;
  Options replayed = o;
  // Seed and frame time come from the recording, not from the command line, since other values
  // would make the game run differently from the recorded one.
  replayed.seed = rec.seed;
  replayed.frameTime = rec.frameTime;
  TempProfile profile;
  std::unique_ptr<Engine> engine = botEngine(replayed, profile);

  std::unique_ptr<LevelTrack> track;
  // Counts frames over the whole replay, whereas the track counts those of the current level; the
  // mismatch message gives both.
  int64_t frame = 0, hashes = 0;
  for (const RecordedStep& s : rec.steps) {
    switch (s.kind) {
      case RecordedStep::Kind::Level: {
        // A level's summary is printed when the next one starts; the last level has no successor
        // and gets its line after the loop.
        if (track) out << track->outcomeSummary() << '\n';
        std::string why;
        if (!startLevelFromSelection(*engine, s.level, why)) {
          err << "sharksea: the replay cannot start level " << s.level << ": " << why << '\n';
          return 1;
        }
        track = std::make_unique<LevelTrack>(*engine, s.level);
        break;
      }
      case RecordedStep::Kind::Input: engine->input().set(s.name, s.value); break;
      case RecordedStep::Kind::Click: ui::clickAt(s.at); break;
      // Key steps carry their state in the value field, where anything but 0 means held; mouse
      // steps use the position field for the motion per frame.
      case RecordedStep::Kind::Key: engine->input().scripted().setKey(s.key, s.value != 0); break;
      case RecordedStep::Kind::Mouse: engine->input().scripted().setMouseMotion(s.at); break;
      case RecordedStep::Kind::Frames:
        for (int64_t i = 0; i < s.frames; ++i) {
          engine->frame();
          ++frame;
          if (track) track->frameRan();
        }
        break;
      case RecordedStep::Kind::Hash: {
        uint64_t now = sceneStateHash(*engine);
        // The first mismatch ends the replay. The hash is compared only at these steps, so the
        // states may have parted at any frame since the last hash that matched, not just at the
        // one reported.
        if (now != s.hash) {
          char hex[64];
          // Two hashes of 16 digits and the 11 characters between them make 43, plus the closing
          // zero, which fits in 64.
          std::snprintf(hex, sizeof hex, "%016llx, recorded %016llx", (unsigned long long)now,
                        (unsigned long long)s.hash);
          err << "sharksea: the replay parted from " << o.replay.string() << " at frame " << frame;
          if (track) err << " (frame " << track->frames() << " of level " << track->level() << ")";
          err << ": the scene state hashes to " << hex << "; " << hashes << " earlier hashes matched\n";
          return 1;
        }
        ++hashes;
        break;
      }
    }
  }
  if (track) out << track->outcomeSummary() << '\n';
  out << "replayed " << frame << " frames of " << o.replay.string() << ": all " << hashes
      << " scene hashes match the recording\n";
  return 0;
}

}  // namespace sea
