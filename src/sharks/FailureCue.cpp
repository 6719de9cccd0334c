// The failure cue.
#include "sharks/FailureCue.h"

namespace sea {

// Looks the holder up afresh on every call, replacing whatever the caller's field held, then
// chooses between starting the sequence and logging a warning.
void runFailureCue(Script& caller, Ref<SceneObject>& levelFailedVideo) {
  levelFailedVideo = findWithTag("LevelFailVideo");
  if (!levelFailedVideo)
    logWarning(caller.describe() + ": no active object tagged LevelFailVideo, so no failure sequence starts");
  else if (levelFailedVideo->childCount() == 0)
    logWarning(caller.describe() + ": " + levelFailedVideo->path() + " has no failure sequence to start");
  else
    levelFailedVideo->child(0)->setActive(true);
  // Stays last, because the warnings above still ask the caller for its description.
  destroy(caller.object());
}

}  // namespace sea
