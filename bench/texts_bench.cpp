// Texts are shown through the player's catalogue as they are drawn, each
// frame. The texts a menu and a level show (whole texts, texts a pattern
// fills, numbers the catalogue does not know) against copying them:
//   BM_Texts_ShownInEnglish  vs BM_Texts_Copied
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/ui/TextCatalogue.h"

namespace {

const std::vector<std::string>& drawnTexts() {
  static const std::vector<std::string> texts = {
      "开始游戏", "船只商店", "武器商店", "退出游戏", "更多游戏", "观看广告", "游泳演示", "关闭声音", "设置",
      "鲨鱼海",   "第1关",    "第2关",    "第3关",    "观看视频解锁", "返回", "暂停", "投放火桶", "鲨鱼: 3/10",
      "获取钞票5000", "拾取 木头", "冷却 3", "00:01:52", "2000", "剩余 4 秒", "方向盘/按键", "按键转向"};
  return texts;
}

void BM_Texts_ShownInEnglish(benchmark::State& state) {
  sea::TextCatalogue english;
  std::string error;
  if (!english.load(SEA_CONTENT_DIR, "en", error)) return state.SkipWithError(error.c_str());
  for (auto _ : state)
    for (const std::string& text : drawnTexts()) benchmark::DoNotOptimize(english.shown(text));
}
BENCHMARK(BM_Texts_ShownInEnglish);

void BM_Texts_Copied(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& text : drawnTexts()) benchmark::DoNotOptimize(std::string(text));
}
BENCHMARK(BM_Texts_Copied);

}  // namespace
