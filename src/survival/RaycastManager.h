// The player's look through the centre of the view: it tells interactable
// objects when the look starts or keeps resting on them and when it leaves
// them for empty space, publishes what is looked at and whether it is very
// close, and performs the single interaction with it.
#pragma once

#include "platform/camera.h"
#include "kits/survival/World.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class RaycastManager : public Script {
 public:
  Ref<Camera> m_WorldCamera;
  float m_RayLength = 1.5f;
  float m_TooCloseThreeshold = 1;
  uint32_t m_LayerMask = kAllLayers;

  void onStart() override;
  void onFrame() override;
  bool Try_InteractOnce();

  static void describe(TypeInfo<RaycastManager>& t);

 private:
  PlayerEventHandler& Player();
  Ref<PlayerEventHandler> player_;
};

}  // namespace sea
