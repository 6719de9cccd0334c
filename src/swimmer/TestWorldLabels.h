// The attack hint of the swimmer's demonstration scene: once the sword has
// been picked up it takes the sword's own label away and labels the
// character with how to attack, until 2 s after the first left click.
#pragma once

#include "platform/script.h"
#include "swimmer/LabelTransform.h"

namespace sea {

class TestWorldLabels : public Script {
 public:
  Ref<Transform> sword;
  Ref<Transform> warrior;
  Ref<Transform> relativeCamera;
  bool warriorHasLabel = false;
  bool performedFirstClick = false;
  Ref<LabelTransform> warriorLabel;
  float leftClickTime = 0;
  static constexpr float warriorLabelDurationAfterClick = 2;

  void onFrame() override;
  static void describe(TypeInfo<TestWorldLabels>& t);
};

}  // namespace sea
