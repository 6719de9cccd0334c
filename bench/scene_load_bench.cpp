// Scene loading against parsing alone, in two pairs:
//   BM_Scene_ParseCheckInstantiate  vs BM_Json_Parse        (aim: within 3x)
//   BM_Scene_ParseCheckInstantiate  vs BM_Json_EngineParse  (aim: within 3x)
// and the JSON reader on an object of 200,000 members against a list of as
// many items (each member's name is checked against the others'; aim:
// within 3x, which only a linear check keeps):
//   BM_Json_WideObject  vs BM_Json_LongList
// A generated scene of 5,000 objects: 50 groups of 9 items of 10 parts,
// each object with a Text and a script holding numbers, a vector and two
// references (one to its own Text, one to a neighbour or its parent). The
// engine side reads the text into a checked blueprint and creates every
// object with its fields and lifecycle calls; clearing the scene between
// iterations is left out of the time. The baselines are nlohmann-json
// parsing the same text into its own document, and the engine's own JSON
// reader (the first step of a load) reading it into a Value: a slower
// reader shows in the first pair, a slower rest of the load in the second.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench_engine.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/data/SceneLoader.h"
#include "engine/core/scene/World.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace sea::bench {
namespace {

class SceneMarker : public Script {
 public:
  int count = 0;
  float speed = 0;
  Vec3 offset;
  Ref<Text> label;
  Ref<SceneObject> neighbour;
  static void describe(TypeInfo<SceneMarker>& t) {
    t.field("count", &SceneMarker::count);
    t.field("speed", &SceneMarker::speed);
    t.field("offset", &SceneMarker::offset);
    t.field("label", &SceneMarker::label);
    t.field("neighbour", &SceneMarker::neighbour);
  }
};
SEA_REGISTER(SceneMarker);

constexpr int kGroups = 50, kItems = 9, kParts = 10;
constexpr size_t kObjects = kGroups * (1 + kItems * (1 + kParts));

// One object with its two components; `children` is already JSON text.
std::string objectJson(const std::string& name, int n, const std::string& neighbour, const std::string& children) {
  std::string s = "{\"name\":\"" + name + "\",\"position\":[" + std::to_string(n % 7) + ",0," +
                  std::to_string(n % 5) + "],\"components\":[{\"type\":\"Text\",\"fields\":{\"text\":\"" + name +
                  "\"}},{\"type\":\"SceneMarker\",\"fields\":{\"count\":" + std::to_string(n) +
                  ",\"speed\":" + std::to_string(n % 13) + ".25,\"offset\":[1.5,-2," + std::to_string(n % 3) +
                  "],\"label\":\".\",\"neighbour\":\"" + neighbour + "\"}}]";
  if (!children.empty()) s += ",\"children\":[" + children + "]";
  return s + "}";
}

// Adds one element to a comma-separated JSON list.
void appendTo(std::string& list, const std::string& element) {
  if (!list.empty()) list += ',';
  list += element;
}

const std::string& sceneText() {
  static const std::string text = [] {
    std::string roots;
    int n = 0;
    for (int g = 0; g < kGroups; ++g) {
      std::string items;
      for (int i = 0; i < kItems; ++i) {
        std::string parts;
        for (int p = 0; p < kParts; ++p) {
          std::string neighbour = p == 0 ? ".." : "../Part " + std::to_string(p - 1);
          appendTo(parts, objectJson("Part " + std::to_string(p), n++, neighbour, ""));
        }
        appendTo(items, objectJson("Item " + std::to_string(i), n++, "..", parts));
      }
      std::string neighbour = "/Group " + std::to_string(g == 0 ? kGroups - 1 : g - 1);
      appendTo(roots, objectJson("Group " + std::to_string(g), n++, neighbour, items));
    }
    return "{\"objects\":[" + roots + "]}";
  }();
  return text;
}

void BM_Scene_ParseCheckInstantiate(benchmark::State& state) {
  BenchEngine engine;
  const std::string& text = sceneText();
  for (auto _ : state) {
    SceneBlueprint bp;
    std::string error;
    if (!parseScene(text, "bench.json", bp, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(instantiate(bp, engine->world()));
    state.PauseTiming();
    if (engine->world().objectCount() != kObjects) state.SkipWithError("the scene came out incomplete");
    engine->world().clearScene();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Scene_ParseCheckInstantiate)->Unit(benchmark::kMillisecond);

void BM_Json_Parse(benchmark::State& state) {
  const std::string& text = sceneText();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
}
BENCHMARK(BM_Json_Parse)->Unit(benchmark::kMillisecond);

constexpr int kMembers = 200'000;

void parseEach(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    Value v;
    std::string why;
    if (!parseJson(text, v, why)) state.SkipWithError(why.c_str());
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
}

void BM_Json_EngineParse(benchmark::State& state) { parseEach(state, sceneText()); }
BENCHMARK(BM_Json_EngineParse)->Unit(benchmark::kMillisecond);

void BM_Json_WideObject(benchmark::State& state) {
  std::string text = "{";
  for (int i = 0; i < kMembers; ++i) text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
  parseEach(state, text + "}");
}
BENCHMARK(BM_Json_WideObject)->Unit(benchmark::kMillisecond);

void BM_Json_LongList(benchmark::State& state) {
  std::string text = "[";
  for (int i = 0; i < kMembers; ++i) text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\"," + std::to_string(i);
  parseEach(state, text + "]");
}
BENCHMARK(BM_Json_LongList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
