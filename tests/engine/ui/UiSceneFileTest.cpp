// UI fields in scene files: names for the enumerations, and bindings
// checked against the operations they call. A bad value refuses the file,
// naming where and why, and the current scene stays.
#include <gtest/gtest.h>

#include <fstream>

#include "UiProbe.h"
#include "engine/core/scene/SceneManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Builds a two-object scene around one widget at a time, gives that widget a bad field and expects
// the load to fail. Each row holds the component type, its fields and the two pieces of text the
// error must contain. A sound scene is loaded first and serves as the witness: after every refusal
// its widget must still be there with its old text.
struct RefusedCase {
  const char* type;
  const char* fields;  // JSON
  const char* pointer;
  const char* reason;
};

// The binding rows turn on the number of arguments. UiProbe does have ping, but it takes none, so
// a slider cannot call it; level takes a value, so a button without an argument cannot call it
// either.
TEST(UiSceneFile, BadWidgetFieldsRefuseTheFile) {
  const RefusedCase cases[] = {
      {"Text", R"({"alignment": "centre"})", "/fields/alignment",
       R"(expected one of "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight", )"
       R"("lowerLeft", "lowerCenter", "lowerRight", got "centre")"},
      {"Image", R"({"type": 1})", "/fields/type", R"(expected one of "simple", "filled", got integer)"},
      {"Image", R"({"fillMethod": "radial90"})", "/fields/fillMethod", R"(got "radial90")"},
      {"Canvas", R"({"scaleMode": "stretch"})", "/fields/scaleMode", R"(expected one of "constantPixelSize", "scaleWithScreenSize", got "stretch")"},
      {"RectLayout", R"({"sizeDelta": [100]})", "/fields/sizeDelta", "expected Vec2"},
      {"Slider", R"({"onValueChanged": [{"target": "/Probe", "script": "UiProbe", "op": "level", "arg": 1}]})",
       "/fields/onValueChanged", "unknown member 'arg' in a value binding"},
      {"Slider", R"({"onValueChanged": [{"target": "/Probe", "script": "UiProbe", "op": "ping"}]})",
       "/fields/onValueChanged", "UiProbe has no operation 'ping' taking one argument"},
      {"Button", R"({"onClick": [{"target": "/Probe", "script": "UiProbe", "op": "level"}]})", "/fields/onClick",
       "UiProbe has no operation 'level' taking no argument"},
      {"Button", R"({"onClick": [{"target": "/Nowhere", "script": "UiProbe", "op": "ping"}]})", "/fields/onClick",
       "Nowhere"},
  };
  testing::TestEngine engine;
  testing::TempDir dir;
  // The type is pasted between quotes and the fields as raw JSON, so the fields must form a whole
  // object. Every file also holds the probe, so a "/Probe" target can be found and only "/Nowhere"
  // is missing.
  auto write = [&](const std::string& type, const std::string& fields) {
    auto file = dir.path() / "scene.json";
    std::ofstream(file) << R"({"objects": [{"name": "Probe", "components": [{"type": "UiProbe"}]},
      {"name": "Widget", "components": [{"type": ")" << type << R"(", "fields": )" << fields << "}]}]}";
    return file;
  };
  ASSERT_TRUE(engine->scenes().loadFile(write("Text", R"({"text": "ok"})")));
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine->scenes().loadFile(write(c.type, c.fields), &error)) << c.type << " " << c.fields;
    // The widget is the second object and has a single component, hence the fixed prefix; the rows
    // give only the rest of the path.
    EXPECT_NE(error.find(std::string("/objects/1/components/0") + c.pointer), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Fatal, because the next line needs the widget.
    ASSERT_NE(findPath("/Widget"), nullptr);
    EXPECT_EQ(testing::findOrFail<Text>("/Widget").text, "ok");
  }
}

}  // namespace
}  // namespace sea
