// A fire's light: fades on and off over m_ToggleDuration and flickers while
// it burns. Campfires and furnaces switch it with Toggle.
#pragma once

#include "platform/camera.h"
#include "platform/script.h"

namespace sea {

class Firelight : public Script {
 public:
  float m_ToggleDuration = 0.5f;
  float m_LightIntensity = 1;
  float m_LightRange = 2;
  float m_IntensityNoise = 1;
  Ref<Light> m_Light;
  bool m_IsInTransition = false;
  bool m_TargetState = false;

  void onCreate() override;
  void onFrame() override;
  void Toggle(bool toggle);
  Routine C_Toggle(bool toggle);

  static void describe(TypeInfo<Firelight>& t);
};

}  // namespace sea
