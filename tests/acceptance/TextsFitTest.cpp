// Every text of every scene, and of the settings screen, fits its rectangle
// in both languages at 1280×720 and at 1920×1080: its lines, wrapped as the
// renderer wraps them with the game's font, are no taller than the
// rectangle, and no English word is broken to fit. Texts the code writes
// into a scene's widgets are tried there with what the code writes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "VirtualDisplay.h"
#include "app/bot/SceneLookup.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/LiveResolver.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"
#include "engine/render/RenderService.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/FontLocator.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiService.h"
#include "app/WindowNotes.h"
#include "engine/render/gl/ScreenNote.h"
#include "engine/window/Window.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// What the code writes into widgets of the scenes, beside the scenes' own texts.
struct Written {
  const char* path;
  std::vector<std::string> texts;
};

std::vector<Written> writtenByTheCode() {
  std::ifstream levels(std::string(SEA_CONTENT_DIR) + "/levels.json");
  auto objectives = nlohmann::json::parse(levels)["levelObjectives"].get<std::vector<std::string>>();
  return {
      {"/Canvas/ObjectivePanel/ObjectiveText", objectives},
      {"/Canvas/LevelCompletePanel/Reward", {"获取钞票25000"}},
      {"/Canvas/SharkCounter", {"鲨鱼: 10/10"}},
      {"/Canvas/TimesUpPanel/Title", {"时间到"}},
      {"/Canvas/FireButton/Label", {"冷却 10"}},
      {"/Canvas/LoadingText", {"准备中...."}},
  };
}

class TextsFit : public testing::OnVirtualDisplay {
 protected:
  void SetUp() override {
    OnVirtualDisplay::SetUp();
    if (HasFatalFailure()) return;
    window_ = std::make_unique<Window>(WindowOptions::forPictures());
    std::string why;
    FontFile font = locateCjkFont(why);
    ASSERT_FALSE(font.path.empty()) << why;
    font_ = std::make_unique<FontAtlas>(font);
  }

  // Every text on the world's canvases that does not fit, as "path: text (why)".
  std::vector<std::string> misfits(Engine& engine, const std::vector<Written>& written) {
    std::vector<std::string> out;
    for (SceneObject* obj : engine.world().allObjects(/*includeInactive=*/true)) {
      Text* text = obj->getComponent<Text>();
      auto placed = text ? unitsRectOf(*obj) : std::nullopt;
      if (!placed) continue;
      std::vector<std::string> tried{text->text};
      for (const Written& w : written)
        if (obj->path() == w.path) tried.insert(tried.end(), w.texts.begin(), w.texts.end());
      Rect r = toScreen(placed->first, placed->second.scale);
      int pixels = int(std::lround(float(text->fontSize) * placed->second.scale));
      for (const std::string& t : tried) {
        if (t.empty()) continue;
        std::string shown = engine.ui().texts().shown(t);
        TextBlock block = font_->measure(shown, pixels, r.width);
        if (block.brokeAWord) out.push_back(obj->path() + ": \"" + shown + "\" breaks a word");
        else if (block.height > r.height + 0.5f)
          out.push_back(obj->path() + ": \"" + shown + "\" takes " + std::to_string(block.lines) + " lines, " +
                        std::to_string(int(block.height)) + " px of " + std::to_string(int(r.height)));
      }
    }
    return out;
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<FontAtlas> font_;
};

TEST_F(TextsFit, EveryTextFitsItsRectangleInBothLanguagesAtBothSizes) {
  const std::vector<Written> written = writtenByTheCode();
  for (const char* language : {"zh", "en"}) {
    testing::TestEngine engine{SEA_CONTENT_DIR};
    PlayerSettings s = Settings::current();
    s.language = language;
    Settings::change(s);
    ASSERT_EQ(engine->ui().texts().language(), language);
    for (int scene = 0; scene < int(engine->scenes().buildList().size()); ++scene) {
      std::string error;
      ASSERT_TRUE(engine->scenes().loadNow(scene, &error)) << error;
      std::string name = engine->scenes().active().name;
      if (name == "startMenu") {
        // The settings screen opens over the start menu.
        Component* menu = firstComponentNamed(engine->world(), "SettingsMenu");
        ASSERT_NE(menu, nullptr);
        LiveResolver resolver(engine->world());
        menu->type().op("open", 0)->call(*menu, {}, resolver);
        engine->frame();
      }
      for (Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        engine->render().setScreenSize(size);
        for (const std::string& misfit : misfits(*engine, written))
          ADD_FAILURE() << language << ", " << name << " at " << size.x << "×" << size.y << ": " << misfit;
      }
    }
  }
}

// The window's notes (the pause note, the list of controls, a scene's own
// list) draw each line on one line of the note's panel.
TEST_F(TextsFit, EveryLineOfTheWindowsNotesFitsOneLineInBothLanguages) {
  for (const char* language : {"zh", "en"}) {
    testing::TestEngine engine{SEA_CONTENT_DIR};
    PlayerSettings s = Settings::current();
    s.language = language;
    Settings::change(s);
    std::vector<ScreenNote> notes{pauseNote(), controlsNote()};
    for (auto& [scene, note] : readSceneControls(SEA_CONTENT_DIR, engine->log())) notes.push_back(note);
    for (float unit : {1.0f, 1.5f}) {  // 1280×720 and 1920×1080
      float width = (NoteLayout::kWidth - 2 * NoteLayout::kLineInset) * unit;
      for (const ScreenNote& note : notes) {
        TextBlock title = font_->measure(engine->ui().texts().shown(note.title),
                                         int(float(NoteLayout::kTitleFont) * unit), NoteLayout::kWidth * unit);
        EXPECT_EQ(title.lines, 1) << language << ": " << engine->ui().texts().shown(note.title);
        for (const std::string& line : note.lines) {
          std::string shown = engine->ui().texts().shown(line);
          TextBlock block = font_->measure(shown, int(float(NoteLayout::kLineFont) * unit), width);
          EXPECT_EQ(block.lines, 1) << language << " at ×" << unit << ": \"" << shown << "\" takes " << block.lines
                                    << " lines";
        }
      }
    }
  }
}

}  // namespace
}  // namespace sea
