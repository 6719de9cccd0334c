// What an AI enemy sounds like when a blow or a shot lands on it: a thud
// heard from where it stands, from its entity hub's accepted health
// changes (healing makes none).
#pragma once

#include "kits/survival/EntityEventHandler.h"
#include "platform/audio.h"

namespace sea {

class EntitySounds : public Script {
 public:
  AudioClipPtr m_Hit;

  void onStart() override;

  static void describe(TypeInfo<EntitySounds>& t);

 private:
  Ref<EntityEventHandler> entity_;
};

}  // namespace sea
