// The host bridge: calls to the host, each with its log line, the callback
// table of rewarded videos and the host's messages.
#include "ads/AndroidTool.h"

#include <charconv>
#include <stdexcept>

#include "platform/host.h"
#include "progress/ProgressKeys.h"

namespace sea {

namespace {
// Decimal text as a number: surrounding blanks and a sign allowed, nothing else.
int parseTypeCode(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  // Blank or empty text makes both searches return npos, so this test must come before the offsets
  // are turned into pointers.
  if (begin == std::string::npos) throw BadArgument("type code is empty");
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // from_chars takes a leading minus but not a plus, so a plus is stepped over here: " +7 " reads
  // as 7.
  if (*first == '+') ++first;
  int n = 0;
  auto [ptr, ec] = std::from_chars(first, last, n);
  // Both tests are needed: ec reports text without digits or a value too large for int, while ptr
  // reveals leftover characters, as in "1x", where parsing stops after the 1.
  if (ec != std::errc() || ptr != last) throw BadArgument("type code is not a number: '" + text + "'");
  return n;
}
}  // namespace

AndroidTool& AndroidTool::single() {
  if (!_single) {
    SceneObject& obj = createObject(objName);
    _single = &obj.addComponent<AndroidTool>();
    keepAcrossLoads(obj);
  }
  return *_single;
}

// Gives every enum value an empty slot, here codes 0 and 1. AdSuccessCallBack relies on these
// entries to tell an unknown code from a known one with no callback waiting.
void AndroidTool::onCreate() {
  actions.clear();
  for (AndroidToolEnum type : kAndroidToolEnumValues) actions.emplace(int(type), nullptr);
  // An instance created while _single is already set leaves it alone, so single() goes on
  // answering with the earlier one.
  if (!_single) _single = this;
}

void AndroidTool::callHost(const char* logLine, const char* method, std::vector<std::string> args) {
  log(logLine);
  HostBridge::call(method, args);
}

void AndroidTool::Ad1Func(AndroidToolEnum i) {
  log("视频广告" + androidToolEnumName(int(i)));
  // The code travels as decimal text, the form AdSuccessCallBack parses back: VideoClick goes out
  // as "1".
  HostBridge::call(gameVideo1, {std::to_string(int(i))});
}
void AndroidTool::Ad2Func() { callHost("插屏广告", gameVideo2); }
void AndroidTool::Ad3Func() { callHost("按钮插屏广告", gameVideo3); }
void AndroidTool::AdBanner() { callHost("Banner广告", showBanner); }
void AndroidTool::ShowYs() { callHost("显示隐私协议", showPrivacy); }
void AndroidTool::KeFu() { callHost("联系客服", gameVideo4); }
void AndroidTool::MoreGame() { callHost("更多精彩", gameVideo5); }
void AndroidTool::ExitCallBack() { callHost("退出广告", gameVideo6); }
void AndroidTool::TimerAD() { callHost("计时广告", gameVideo7); }
void AndroidTool::DeleteAllAD() { callHost("删除广告", gameVideo8); }
void AndroidTool::IniVersion() { callHost("选择版本", Version); }

void AndroidTool::CallAdEvent(AndroidToolEnum type, AdCallBack callBack) {
  // Stored before the request is sent, so the callback is in place even if the host answers during
  // the call. There is one slot per type, so a new request replaces the callback of an earlier
  // one.
  actions[int(type)] = std::move(callBack);
  Ad1Func(type);
}

void AndroidTool::RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack) {
  auto it = actions.find(int(type));
  // Shared pointers compare by address, so a caller clears only its own callback and not one that
  // a later request put in the slot. The entry itself stays, because a missing entry means an
  // unknown code.
  if (it != actions.end() && it->second == callBack) it->second = nullptr;
}

void AndroidTool::AdSuccessCallBack(std::string iStr) {
  int n = parseTypeCode(iStr);
  auto it = actions.find(n);
  // A code outside the enum, such as 2, has no entry and stops here; a known code with an empty
  // slot fails at the next check instead.
  if (it == actions.end()) throw std::out_of_range("no callback table entry for type code " + std::to_string(n));
  if (!it->second) throw std::runtime_error("此委托没有数据" + androidToolEnumName(n));
  (*it->second)();
}

void AndroidTool::SetVersion(std::string _A) { Prefs::setString(keys::versionNum, _A); }

std::string AndroidTool::GetVersion() { return Prefs::getString(keys::versionNum); }

void AndroidTool::UpdateVersion(Ref<SceneObject> kefu, Ref<SceneObject> moregame) {
  log("zzz更新版本配置");
  std::string v = GetVersion();
  // The name is compared exactly, including case. Any other stored text leaves both objects as
  // they are, since nothing is switched off here.
  if (v == "Vivo") {
    kefu->setActive(true);
  } else if (v == "Oppo") {
    moregame->setActive(true);
    kefu->setActive(true);
  }
}

void AndroidTool::describe(TypeInfo<AndroidTool>& t) {
  t.op("Ad1Func", &AndroidTool::Ad1Func);
  t.op("Ad2Func", &AndroidTool::Ad2Func);
  t.op("Ad3Func", &AndroidTool::Ad3Func);
  t.op("AdBanner", &AndroidTool::AdBanner);
  t.op("ShowYs", &AndroidTool::ShowYs);
  t.op("KeFu", &AndroidTool::KeFu);
  t.op("MoreGame", &AndroidTool::MoreGame);
  t.op("ExitCallBack", &AndroidTool::ExitCallBack);
  t.op("TimerAD", &AndroidTool::TimerAD);
  t.op("DeleteAllAD", &AndroidTool::DeleteAllAD);
  t.op("IniVersion", &AndroidTool::IniVersion);
  t.op("AdSuccessCallBack", &AndroidTool::AdSuccessCallBack);
  t.op("SetVersion", &AndroidTool::SetVersion);
  t.op("GetVersion", &AndroidTool::GetVersion);
  t.op("UpdateVersion", &AndroidTool::UpdateVersion);
}

SEA_REGISTER(AndroidTool);

}  // namespace sea
