// The gameplay scene's music, chosen by the level's mood: the clip of the
// current level index from `levelClips` (calm, tense, night, ashore...),
// played round on the AudioSource of its object as music. A level with no
// clip of its own plays none.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/script.h"

namespace sea {

class LevelMusic : public Script {
 public:
  std::vector<AudioClipPtr> levelClips;  // one per level index

  void onStart() override;

  static void describe(TypeInfo<LevelMusic>& t);
};

}  // namespace sea
