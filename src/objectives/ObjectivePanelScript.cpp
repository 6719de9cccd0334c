// The objective panel of a destination.
#include "objectives/ObjectivePanelScript.h"

#include "progress/TimeManager.h"

namespace sea {

namespace {
// Slows time while an objective panel is up, then hides it through a timed readForGame(), which
// restores the speed and lets the level timer run.
constexpr float kPanelScale = 0.1f;
constexpr float kPanelSeconds = 0.7f;  // game time
}  // namespace

void ObjectivePanelScript::showObjectives() {
  Time::setTimeScale(kPanelScale);
  objectiveMenu->setActive(true);
  callLater("readForGame", kPanelSeconds);
}

void ObjectivePanelScript::openWithTheLevel() {
  if (objectiveMenu && openedPanel_ == objectiveMenu) return;
  openedPanel_ = objectiveMenu;
  showObjectives();
}

void ObjectivePanelScript::readForGame() {
  Time::setTimeScale(1.0f);
  hideObjective();
}

void ObjectivePanelScript::hideObjective() {
  objectiveMenu->setActive(false);
  // Repeated here because hideObjective() is also an operation of its own and can run without
  // readForGame().
  Time::setTimeScale(1.0f);
  TimeManager::isTimerPaused = false;
}

}  // namespace sea
