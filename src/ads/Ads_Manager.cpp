// The rewarded-video wiring of the cash shop and the level selection.
#include "ads/Ads_Manager.h"

#include <climits>
#include <string>

#include "ads/AndroidTool.h"
#include "platform/ui.h"
#include "progress/ProgressKeys.h"

namespace sea {

namespace {

// These paths are looked up below the Canvas object, so their spelling has to match the object
// names in the scene.
constexpr const char* kVideoButton = "Cash_Shop/Cash_Panel/Vedio_Button";
constexpr const char* kBalanceText = "coins/Text";
constexpr const char* kLevelList = "bg/Panel/Levels";

void missing(const std::string& what) { logWarning("ads: no " + what + "; it gets no video listener"); }

// The cash reward: stored at once, shown when the balance text is still there.
void payVideoCash() {
  const int before = Prefs::getInt(keys::playerCash);
  // The room left is tested before adding, because signed overflow is undefined. A balance closer
  // to INT_MAX than kVideoCash ends at exactly INT_MAX.
  const int after = before > INT_MAX - Ads_Manager::kVideoCash ? INT_MAX : before + Ads_Manager::kVideoCash;
  Prefs::setInt(keys::playerCash, after);
  // Looked up anew when the reward arrives, since the scene may have changed after the click.
  SceneObject* canvas = findObject("Canvas");
  SceneObject* label = canvas ? canvas->findChild(kBalanceText) : nullptr;
  if (Text* text = label ? label->getComponent<Text>() : nullptr) text->text = std::to_string(after);
}

// The level unlock of level `z` (2 … 10): stored at once; the lock cover and
// the button change while the level list that asked for it is still there.
void unlockLevel(int z, const Ref<SceneObject>& levels) {
  // The two indices differ: level 2 uses unlock key 0 and list child 1, level 10 uses key 8 and
  // child 9.
  Prefs::setInt(keys::levelUnlocks[size_t(z - 2)], 1);
  SceneObject* button = levels ? levels->child(size_t(z - 1)) : nullptr;
  if (!button) return;
  if (SceneObject* lock = button->findChild("lock")) lock->setActive(false);
  if (auto* b = button->getComponent<Button>()) b->interactable = true;
}

// Nothing is granted here: the reward runs only when the callback handed to AndroidTool is called.
void requestVideo(std::function<void()> reward) {
  AndroidTool::single().CallAdEvent(AndroidToolEnum::VideoClick, AndroidTool::makeCallBack(std::move(reward)));
}

}  // namespace

// OnlyAds comes first because it settles which object is the instance. Only that one listens for
// scene loads, and listener_ below zero means not yet registered, so a second start adds no second
// listener.
void Ads_Manager::onStart() {
  OnlyAds();
  if (instance.get() == this && listener_ < 0)
    listener_ = addSceneLoadedListener([self = Ref<Ads_Manager>(this)](const SceneInfo& scene) {
      // The listener holds a Ref, not a bare this, and tests it before the call.
      if (self) self->SceneOnLoad(scene);
    });
}

void Ads_Manager::onDestroy() {
  if (listener_ >= 0) removeSceneLoadedListener(listener_);
  listener_ = -1;
}

// The first object to get here becomes the instance and is kept across scene loads, so it can wire
// each shop or level scene that follows. Later ones return without changing anything.
void Ads_Manager::OnlyAds() {
  if (instance) return;
  instance = this;
  keepAcrossLoads(object());
}

void Ads_Manager::SceneOnLoad(const SceneInfo& scene) {
  if (scene.buildIndex != kCashShopIndex && scene.buildIndex != kLevelSelectionIndex) return;
  SceneObject* canvas = findObject("Canvas");
  if (!canvas) return missing("Canvas in scene '" + scene.name + "'");
  if (scene.buildIndex == kCashShopIndex)
    wireCashShop(*canvas);
  else
    wireLevelSelection(*canvas);
}

void Ads_Manager::wireCashShop(SceneObject& canvas) {
  SceneObject* video = canvas.findChild(kVideoButton);
  Button* button = video ? video->getComponent<Button>() : nullptr;
  if (!button) return missing(std::string("button at Canvas/") + kVideoButton);
  // The listener captures nothing from the scene; payVideoCash finds the balance text itself.
  button->addListener([] { requestVideo(payVideoCash); });
}

void Ads_Manager::wireLevelSelection(SceneObject& canvas) {
  SceneObject* list = canvas.findChild(kLevelList);
  if (!list) return missing(std::string("level list at Canvas/") + kLevelList);
  Ref<SceneObject> levels(list);
  // Starts at 2, so level 1 gets no listener. A level without a lock button is reported and
  // skipped, and the rest are still wired.
  for (int z = 2; z <= 10; ++z) {
    SceneObject* level = list->child(size_t(z - 1));
    SceneObject* lock = level ? level->findChild("lock") : nullptr;
    Button* button = lock ? lock->getComponent<Button>() : nullptr;
    if (!button) {
      missing("lock button of level " + std::to_string(z));
      continue;
    }
    // Both lambdas copy z and the Ref, because the click and the reward come after this function
    // has returned. The listener sits on the lock's button, not on the level's own.
    button->addListener([z, levels] { requestVideo([z, levels] { unlockLevel(z, levels); }); });
  }
}

void Ads_Manager::describe(TypeInfo<Ads_Manager>& t) {
  t.op("OnlyAds", &Ads_Manager::OnlyAds);
  t.global("instance", &Ads_Manager::instance);
}

SEA_REGISTER(Ads_Manager);

}  // namespace sea
