// The host bridge: the game's only door to the host app. One instance lives
// on the scene object "AndroidObj", which survives scene loads. Game code asks
// the host for ads and pages by calling the host's void methods by name; the
// host answers with messages to "AndroidObj" (AdSuccessCallBack, SetVersion).
// Rewarded videos go through a callback table keyed by type code.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/AndroidToolEnum.h"
#include "platform/script.h"

namespace sea {

class AndroidTool : public Script {
 public:
  // What to do after a successful video. Compared by identity in RemoveEvent.
  using AdCallBack = std::shared_ptr<const std::function<void()>>;
  static AdCallBack makeCallBack(std::function<void()> fn) {
    return std::make_shared<const std::function<void()>>(std::move(fn));
  }

  // Names on the wire.
  static constexpr const char* objName = "AndroidObj";
  static constexpr const char* gameVideo1 = "GameVideo1";
  static constexpr const char* gameVideo2 = "ChaPing";
  static constexpr const char* gameVideo3 = "BtnChaPing";
  static constexpr const char* gameVideo4 = "KeFu";
  static constexpr const char* gameVideo5 = "MoreGame";
  static constexpr const char* gameVideo6 = "VekToAndroidExit";
  static constexpr const char* gameVideo7 = "TimerAD";
  static constexpr const char* gameVideo8 = "DeleteAllAD";
  static constexpr const char* showBanner = "ShowBanner";
  static constexpr const char* Version = "Version";
  static constexpr const char* showPrivacy = "showPrivacy";

  // The one bridge, made on first use.
  static AndroidTool& single();

  // Type code -> callback; one entry per AndroidToolEnum value, initially empty.
  std::map<int, AdCallBack> actions;

  void onCreate() override;

  // Game -> host.
  void Ad1Func(AndroidToolEnum i);
  void Ad2Func();
  void Ad3Func();
  void AdBanner();
  void ShowYs();
  void KeFu();
  void MoreGame();
  void ExitCallBack();
  void TimerAD();
  void DeleteAllAD();
  void IniVersion();

  void CallAdEvent(AndroidToolEnum type, AdCallBack callBack);
  void RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack);

  // Host -> game.
  void AdSuccessCallBack(std::string iStr);
  void SetVersion(std::string _A);

  std::string GetVersion();
  void UpdateVersion(Ref<SceneObject> kefu, Ref<SceneObject> moregame);

  static void describe(TypeInfo<AndroidTool>& t);

 private:
  static inline Ref<AndroidTool> _single;
  void callHost(const char* logLine, const char* method, std::vector<std::string> args = {});
};

}  // namespace sea
