// Scripts of the demonstration scene (tests/fixtures/demo): each exercises
// one part of the engine core and keeps what it saw in fields that the
// driver can read. They exist only in test programs.
#pragma once

#include "platform/script.h"

namespace sea {

// Changes the time scale at start and rings once after `delay` of game time.
class DemoTimer : public Script {
 public:
  float timeScale = 1.0f;
  float delay = 0.7f;
  float rungAtRealTime = -1.0f;
  float rungAtGameTime = -1.0f;
  int rings = 0;
  // Lives for the whole process: counts every ring of every timer.
  static inline int TOTAL_RINGS = 0;
  void onStart() override;
  void ring();
  static void describe(TypeInfo<DemoTimer>& t);
};

// A routine that counts ticks, one every `interval` seconds of game time.
class DemoRoutine : public Script {
 public:
  float interval = 0.5f;
  int ticks = 0;
  void onStart() override;
  static void describe(TypeInfo<DemoRoutine>& t);

 private:
  Routine tick();
};

// Clones `original` at start and keeps the copy.
class DemoSpawner : public Script {
 public:
  Ref<SceneObject> original;
  Ref<SceneObject> lastClone;
  void onStart() override;
  static void describe(TypeInfo<DemoSpawner>& t);
};

// Holds references inside and outside its own subtree (to show remapping).
class DemoLink : public Script {
 public:
  Ref<SceneObject> inside;
  Ref<SceneObject> outside;
  static void describe(TypeInfo<DemoLink>& t);
};

// Destroys its object `lifetime` seconds of game time after start.
class DemoDoomed : public Script {
 public:
  float lifetime = 1.0f;
  void onStart() override;
  static void describe(TypeInfo<DemoDoomed>& t);
};

// Keeps its object across scene loads and counts the loads it lived through.
class DemoKeeper : public Script {
 public:
  int loads = 0;
  void onCreate() override;
  void onDestroy() override;
  void nextScene();
  static void describe(TypeInfo<DemoKeeper>& t);

 private:
  int listener_ = 0;
};

}  // namespace sea
