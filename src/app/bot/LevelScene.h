// What the gameplay scene holds for the level being played, as the bot sees
// it: the boat, the level's intermediate stops, its shark hunt with the
// boat's fire, its final destinations, and the panels that end the level;
// ashore, the player on foot, the button that takes it off the boat, and
// the level's hunters.
// It is surveyed once the level's set-up has run (the first gameplay frame)
// and answers cheaply every frame after that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/scene.h"

namespace sea {

class Engine;

enum class LevelOutcome { Running, Completed, Failed, TimesUp };

// What the boat should be doing now.
struct Goal {
  enum class Kind { Drive, Stop, Hunt, Wait };
  Kind kind = Kind::Wait;
  Vec3 at;  // Drive and Stop: the place; Hunt: the hunting ground's centre
  // Hunt: the points of the way the hunted sharks swim, when they keep to one
  // (empty: they come for the boat).
  const std::vector<Vec3>* sharkPath = nullptr;
};

class LevelScene {
 public:
  explicit LevelScene(Engine& engine) : engine_(engine) {}

  // Finds the level's objects; `levelIndex` is 0 … 9.
  void survey(int levelIndex);
  // Why the bot cannot finish the level with what the scene gives; empty
  // when it can.
  std::string missingForPlay() const;

  LevelOutcome outcome() const;
  Goal goal() const;
  // The vehicle the player drives now (active, with a BoatController), or nullptr.
  SceneObject* boat();
  // The player on foot (active, with a FirstPersonController), or nullptr.
  SceneObject* walker();
  // The button that takes the player off the boat (the boat-and-foot
  // switch's), when it is up; nullptr otherwise.
  SceneObject* leaveBoatButton() const;
  bool hasLeaveBoatButton() const { return bool(leaveBoatButton_); }
  // The button that takes the player on foot back aboard, when it is up.
  SceneObject* boardButton() const;
  bool hasBoardButton() const { return bool(boardButton_); }
  // The view of the player on foot (the head that pitches), or nullptr.
  Transform* walkerView() const { return view_ ? view_.get() : nullptr; }
  // The level's thing to pick up lying nearest `at` within `within` metres, or nullptr.
  SceneObject* pickupNear(Vec3 at, float within) const;
  // The crafting window's button for `item` while the window shows it, or nullptr.
  SceneObject* recipeButton(const std::string& item) const;
  // Where the level's hunters and walkers that are about now stand.
  const std::vector<Vec3>& threats();
  // True when there is ground under `at` above the sea's bottom near the
  // shore: the player can walk there.
  static bool walkableAt(Vec3 at);
  // True when every final destination of the level lies where the player can walk.
  bool destinationsAshore() const;
  // The hunt's fire input, held to drop fire; empty without a hunt.
  const std::string& fireInput() const { return fireInput_; }
  // True when no hunted shark that keeps to its way is coming towards `at`
  // from nearer than `coming`, nor is nearer than `leaving` at all. Asked
  // every frame: a shark comes when it is nearer than at the last asking.
  bool crossingClear(Vec3 at, float coming, float leaving);
  // Stars of a completed level and the clock's time left.
  int stars() const;
  double timeLeft() const;

 private:
  struct Stop {
    Ref<SceneObject> object;
    Ref<SceneObject> next;  // what the stop opens once the boat has been held there
  };
  struct Hunt {
    Ref<SceneObject> counter;
    Ref<SceneObject> ground;  // where the sharks are hunted
    Ref<SceneObject> next;    // opens when the target is met
    std::vector<Vec3> sharkPath;               // where the sharks that keep to a way swim
    std::vector<Ref<SceneObject>> pathSharks;  // those sharks
    std::vector<float> lastDistance;           // from the crossing at the last asking
  };

  Engine& engine_;
  std::vector<Stop> stops_;
  std::vector<Hunt> hunts_;
  std::vector<Ref<SceneObject>> destinations_;
  Ref<SceneObject> completeMenu_, failedMenu_, timesUpMenu_;
  Ref<Component> gameManager_;
  struct Found {
    Ref<SceneObject> object;
    int64_t searchedAt = -1;
  };
  // The active object with an active and enabled `typeName`, looked for again
  // every few frames while there is none.
  SceneObject* activeWith(const char* typeName, Found& found);

  Found boat_, walker_;
  Ref<SceneObject> leaveBoatButton_, boardButton_;
  std::vector<Ref<SceneObject>> hunters_, pickups_;
  std::vector<std::pair<std::string, Ref<SceneObject>>> recipes_;
  Ref<Transform> view_;
  std::vector<Vec3> threats_;
  std::string fireInput_;
  bool hasLevelGroup_ = false;
};

}  // namespace sea
