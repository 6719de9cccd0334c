// The objective panel that a destination script shows when the level opens:
// the world slows to a tenth while the panel is up, and 0.7 seconds of game
// time later (7 s of real time at that scale) the panel closes itself, the
// world runs at full speed and the level timer starts. Base of the scripts
// that carry such a panel; each registers `objectiveMenu` and the three
// operations with describePanel.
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
  template <class T>
  static void describePanelOps(TypeInfo<T>& t) {
    t.op("showObjectives", &ObjectivePanelScript::showObjectives);
    t.op("readForGame", &ObjectivePanelScript::readForGame);
    t.op("hideObjective", &ObjectivePanelScript::hideObjective);
  }
};

}  // namespace sea
