// The health keeper of every living entity of the on-foot world: it answers
// the entity's health-change attempt (damage and healing), absorbs a share
// of every damage, keeps health on the fixed scale 0 … 100, pauses
// regeneration after damage and regenerates every frame.
#pragma once

#include "platform/audio.h"
#include "platform/member_codec.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

// When regeneration may run and how fast.
struct RegenerationSettings {
  bool m_Enabled = true;
  float m_Pause = 2;        // seconds after damage
  float m_RegenSpeed = 10;  // health per second
  float m_NextRegenTime = 0;

  bool CanRegenerate() const;
  float RegenDelta() const;
  void Pause();
};

template <>
struct FieldCodec<RegenerationSettings> : MemberCodec<RegenerationSettings, FieldCodec<RegenerationSettings>> {
  static constexpr const char* kName = "regeneration settings";
  static auto members() {
    return std::tuple{member("m_Enabled", &RegenerationSettings::m_Enabled),
                      member("m_Pause", &RegenerationSettings::m_Pause),
                      member("m_RegenSpeed", &RegenerationSettings::m_RegenSpeed)};
  }
};

class GenericVitals : public Script {
 public:
  float m_MaxHealth = 100;
  RegenerationSettings m_HealthRegeneration;
  float m_Resistance = 0.1f;  // share of every damage absorbed
  Ref<AudioSource> m_AudioSource;
  float m_HealthDelta = 0;
  float m_NextRegenTime = 0;

  void onStart() override;
  void onFrame() override { Update(); }
  // The per-frame step: regeneration.
  virtual void Update();
  // Applies a change of health; true when it was applied.
  virtual bool Try_ChangeHealth(const HealthEventData& data);

  static void describe(TypeInfo<GenericVitals>& t);

 protected:
  // The entity's hub (on this object or above it).
  EntityEventHandler& Entity();

 private:
  Ref<EntityEventHandler> entity_;
};

}  // namespace sea
