// A small script for the app tests: fields of the common kinds, operations
// with and without arguments and results, one that throws, one that quits
// the game, and a process-lifetime global.
#pragma once

#include <string>

#include "platform/script.h"

namespace sea::testing {

class DriverProbe : public Script {
 public:
  int count = 0;
  std::string label;
  Ref<SceneObject> target;
  Vec3 offset;
  int framesSeen = 0;
  static inline int LEVEL = 0;

  void onFrame() override { ++framesSeen; }
  int add(int n) { return count += n; }
  void reset() { count = 0; }
  std::string pathOf(Ref<SceneObject> obj) { return obj ? obj->path() : "nothing"; }
  void explode();
  void leave();

  static void describe(TypeInfo<DriverProbe>& t);
};

}  // namespace sea::testing
