// The objective panel that a destination script shows when the level opens:
// the world slows to a tenth while the panel is up, and 0.7 seconds of game
// time later (7 s of real time at that scale) the panel closes itself, the
// world runs at full speed and the level timer starts. Base of the scripts
// that carry such a panel; each registers `objectiveMenu` and the three
// operations with describePanel.
//
// The panel belongs to the level's opening: a destination script that comes
// into being later in the level (a next destination opened on the way, a
// stop the ambush places) leaves it closed and the time scale alone, so it
// cannot slow the race down mid-level or speed the world up behind a pause,
// failure or time-up panel. Nor does the panel closing at its time: while
// the level is paused or at its end, the world stays slow and the clock
// still until the player resumes.
#pragma once

#include "platform/script.h"

namespace sea {

class ObjectivePanelScript : public Script {
 public:
  Ref<SceneObject> objectiveMenu;

  void showObjectives();
  void readForGame();
  void hideObjective();

 protected:
  // Shows the panel when the level opens with it, once per panel object:
  // the first script created with a panel opens it, later ones leave it.
  void openWithTheLevel();

  template <class T>
  static void describePanelOps(TypeInfo<T>& t) {
    t.op("showObjectives", &ObjectivePanelScript::showObjectives);
    t.op("readForGame", &ObjectivePanelScript::readForGame);
    t.op("hideObjective", &ObjectivePanelScript::hideObjective);
  }

 private:
  // The panel the level opened with; reads empty once its scene is gone.
  static inline Ref<SceneObject> openedPanel_;
};

}  // namespace sea
