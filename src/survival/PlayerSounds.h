// The on-foot player's sounds, from its event hub: footsteps as it walks or
// runs (on wood where the ground under it is tagged "Wood", else on sand),
// a heavier step as it lands, a cry as it is hurt, and each weapon's shot
// or swing as an attack goes off (by the equipped item's name).
#pragma once

#include <string>
#include <vector>

#include "kits/survival/PlayerEventHandler.h"
#include "platform/audio.h"
#include "platform/member_codec.h"

namespace sea {

// The sound one item makes when it is used.
struct ItemSound {
  std::string m_ItemName;
  AudioClipPtr m_Sound;
};

template <>
struct FieldCodec<ItemSound> : MemberCodec<ItemSound, FieldCodec<ItemSound>> {
  static constexpr const char* kName = "item sound";
  static auto members() { return std::tuple{member("m_ItemName", &ItemSound::m_ItemName), member("m_Sound", &ItemSound::m_Sound)}; }
};

class PlayerSounds : public Script {
 public:
  AudioClipPtr m_SandStep;
  AudioClipPtr m_WoodStep;
  std::string m_WoodTag = "Wood";
  float m_StrideLength = 1.6f;  // metres between two footsteps
  AudioClipPtr m_Hurt;
  std::vector<ItemSound> m_AttackSounds;

  void onStart() override;
  void onFrame() override;

  static void describe(TypeInfo<PlayerSounds>& t);

 private:
  PlayerEventHandler& Player() { return hubOf(*this, player_); }
  // The step for the ground below the player.
  AudioClipPtr stepSound() const;
  void attacked();
  Ref<PlayerEventHandler> player_;
  Vec3 lastPosition_;
  float walked_ = 0;
};

}  // namespace sea
