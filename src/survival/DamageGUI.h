// The on-screen damage feedback of the local player: a full-screen blood
// flash as strong as the hit, and an arrow on a circle round the screen
// centre that points to where the hit came from while it fades.
#pragma once

#include "kits/survival/ImageFader.h"
#include "platform/ui_layout.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class DamageGUI : public Script {
 public:
  Ref<ImageFader> m_BloodScreenFader;
  Ref<RectLayout> m_IndicatorRT;
  Ref<ImageFader> m_IndicatorFader;
  int m_IndicatorDistance = 128;
  Vec3 m_LastHitPoint;
  Ref<PlayerEventHandler> m_Player;  // the local player's hub

  void onStart() override;
  void onFrame() override;
  void OnSuccess_ChangeHealth(const HealthEventData& data);

  static void describe(TypeInfo<DamageGUI>& t);
};

}  // namespace sea
