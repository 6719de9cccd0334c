// The player's death and respawn. When health reaches 0 parts of the player
// are switched off, the ragdoll may fall, the camera drops to the ground
// looking at the sky; after m_RespawnDuration the player is put at the last
// sleeping place (or a random "Spawn Point") and, m_RespawnBlockTime later,
// gets control back with all four vitals full. An on-foot death never ends
// the level.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "kits/survival/Ragdoll.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class PlayerDeathHandler : public Script {
 public:
  Ref<SceneObject> m_Camera;
  Ref<AudioSource> m_AudioSource;
  SoundSet m_DeathAudio;
  std::vector<Ref<SceneObject>> m_ObjectsToDisable;
  std::vector<Ref<Component>> m_BehavioursToDisable;
  std::vector<Ref<Collider>> m_CollidersToDisable;
  bool m_EnableRagdoll = false;
  Ref<Ragdoll> m_Ragdoll;
  bool m_AutoRespawn = true;
  float m_RespawnDuration = 10;
  float m_RespawnBlockTime = 3;
  Vec3 m_CamStartPos;
  Quat m_CamStartRot;

  void onCreate() override;
  // A dead player switched off (back in the boat) lost its respawn routine:
  // it starts again when the player comes back.
  void onEnable() override;
  void OnChanged_Health();
  void On_Death();
  Routine C_Respawn();

  static void describe(TypeInfo<PlayerDeathHandler>& t);

 private:
  PlayerEventHandler& Player();
  void switchParts(bool on);
  void dropCamera();
  Ref<PlayerEventHandler> player_;
};

}  // namespace sea
