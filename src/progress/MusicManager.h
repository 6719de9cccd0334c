// The menu music: one music object that survives scene loads while the menu
// scenes follow each other (the splash, the start menu, the level selection
// and both shops: build index 4 or less), and goes away with the first scene
// beyond them (the loading screen, a level). Every menu scene brings its own
// copy, so the music is there however the menus are reached (after a level,
// straight into the level selection); a copy that comes while one survives
// gives way to it.
#pragma once

#include "platform/script.h"

namespace sea {

class MusicManager : public Script {
 public:
  // The highest build index of a scene the music stays in: the weapons shop.
  static constexpr int kLastMenuBuildIndex = 4;

  // The one surviving music object; empty when none survives.
  static inline Ref<MusicManager> instance;

  void onStart() override;
  void onFrame() override;

  static void describe(TypeInfo<MusicManager>& t);
};

}  // namespace sea
