// A text label that follows its object on screen, projected through a
// camera, drawn with the immediate-mode labels while its anchor lies in
// front of the camera.
#pragma once

#include <string>

#include "platform/camera.h"
#include "platform/script.h"

namespace sea {

class LabelTransform : public Script {
 public:
  Ref<Transform> relativeCamera;
  Vec3 offsetWorld;
  Vec2 offsetScreen;
  std::string text;

  void onStart() override;
  void onGui() override;
  static void describe(TypeInfo<LabelTransform>& t);

 private:
  Ref<Camera> camera_;
};

}  // namespace sea
