// The menu music: one music object that survives scene loads while the menu
// scenes (build index 3 or less) follow each other, and goes away with the
// first scene beyond them. A menu scene that brings its own copy while one
// survives drops the copy.
#pragma once

#include "platform/script.h"

namespace sea {

class MusicManager : public Script {
 public:
  // The highest build index of a scene the music stays in.
  static constexpr int kLastMenuBuildIndex = 3;

  // The one surviving music object; empty when none survives.
  static inline Ref<MusicManager> instance;

  void onStart() override;
  void onFrame() override;

  static void describe(TypeInfo<MusicManager>& t);
};

}  // namespace sea
