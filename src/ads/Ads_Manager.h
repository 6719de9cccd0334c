// Wires the rewarded-video buttons of the menus. One kept instance (the
// first that started) survives scene loads; after every load it looks at
// the scene's build index and adds its listeners by fixed paths under the
// scene's "Canvas": in the cash shop (index 3) the video button pays 2000
// cash, in the level selection (index 2) each locked level's cover opens
// that level. Missing paths get no listener (logged); a reward whose screen
// has gone is still stored.
#pragma once

#include "platform/scenes.h"
#include "platform/script.h"

namespace sea {

class Ads_Manager : public Script {
 public:
  static inline Ref<Ads_Manager> instance;

  // Build indices of the scenes wired here.
  static constexpr int kLevelSelectionIndex = 2;
  static constexpr int kCashShopIndex = 3;
  static constexpr int kVideoCash = 2000;

  void onStart() override;
  void onDestroy() override;

  void OnlyAds();
  // The scene-loaded handler of the kept instance.
  void SceneOnLoad(const SceneInfo& scene);

  static void describe(TypeInfo<Ads_Manager>& t);

 private:
  void wireCashShop(SceneObject& canvas);
  void wireLevelSelection(SceneObject& canvas);
  int listener_ = -1;
};

}  // namespace sea
