// The failure cue.
#include "sharks/FailureCue.h"

#include "progress/GameManager.h"

namespace sea {

void runFailureCue(Script& caller, Ref<SceneObject>& levelFailedVideo) {
  // The boat is home or the level already over: what reaches it now changes nothing.
  if (GameManager* level = findFirst<GameManager>(); level && (level->hasEnded() || !level->claimLoss())) return;
  levelFailedVideo = findWithTag("LevelFailVideo");
  if (!levelFailedVideo)
    logWarning(caller.describe() + ": no active object tagged LevelFailVideo, so no failure sequence starts");
  else if (levelFailedVideo->childCount() == 0)
    logWarning(caller.describe() + ": " + levelFailedVideo->path() + " has no failure sequence to start");
  else
    levelFailedVideo->child(0)->setActive(true);
  destroy(caller.object());
}

}  // namespace sea
