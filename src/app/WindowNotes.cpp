// Texts of the window's notes (docs/controls.md lists the same controls).
#include "app/WindowNotes.h"

#include "engine/core/data/DataReader.h"
#include "engine/core/shell/Log.h"

namespace sea {

namespace {
// Supplies the texts laid over the game window: fixed notes, and lists of controls for single
// scenes read from a JSON file. readSceneControls reads the file within the size and depth limits
// and hands the document to parseSceneControls, which checks its shape and fills a map keyed by
// scene name. A document is taken whole or not at all. A missing file gives an empty map silently,
// a refused one an empty map and a log line.
constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxDepth = 6;
constexpr size_t kMaxScenes = 64;
constexpr size_t kMaxSceneName = 128;
// As many lines as the note's panel holds on a 720-pixel screen, each a line of it.
constexpr size_t kMaxLines = 12;
// Bytes, not characters: a common Chinese character takes 3 bytes in UTF-8, so a line holds about
// 85 of them.
constexpr size_t kMaxLineBytes = 256;
}  // namespace

ScreenNote pauseNote() {
  return {"已暂停", {"按 Esc 继续游戏", "按 F1 查看操作说明"}};
}

ScreenNote unsavedNote() {
  return {"进度暂时无法保存", {"存档文件现在无法写入，本次游戏的进度仍然有效", "文件可以写入时会自动保存"}};
}

ScreenNote controlsNote() {
  return {"操作说明",
          {"方向键 / W A S D：驾驶船只（转向、加速、倒船）",
           "鼠标左键：点击按钮和屏幕上的控制键",
           "左 Ctrl / 鼠标左键：开火　左 Alt / 鼠标右键：第二动作",
           "空格：跳跃　回车：确认",
           "手柄：左摇杆驾驶，右摇杆看，A 开火，B 取消，Y 跳跃",
           "Esc：暂停 / 继续　F11：全屏 / 窗口　F3：帧率",
           "F1：关闭本说明"}};
}

// The checks on DataAt refuse by throwing DataRefusal, so the steps need no tests of their own;
// the catch turns the refusal into a text that names the file.
bool parseSceneControls(const Value& doc, const std::string& file, std::map<std::string, ScreenNote>& out,
                        std::string& error) {
  try {
    DataAt root(doc);
    root.object({"scenes"});
    DataAt scenes = root["scenes"];
    // Filled apart from `out`, so a refusal at a later scene leaves the caller's map as it was.
    std::map<std::string, ScreenNote> lists;
    for (const auto& entry : scenes.objectOf(kMaxScenes)) {
      DataAt scene = scenes.member(entry);
      if (entry.first.empty() || entry.first.size() > kMaxSceneName)
        scene.refuse("a scene name is 1 to " + std::to_string(kMaxSceneName) + " bytes");
      scene.object({"title", "lines"});
      ScreenNote note;
      note.title = scene["title"].text(kMaxLineBytes);
      DataAt lines = scene["lines"];
      const size_t count = lines.list(1, kMaxLines).size();
      for (size_t i = 0; i < count; ++i) note.lines.push_back(lines[i].text(kMaxLineBytes));
      lists.emplace(entry.first, std::move(note));
    }
    out = std::move(lists);
    return true;
  } catch (const DataRefusal& r) {
    error = refusalText(file, r);
    return false;
  }
}

std::map<std::string, ScreenNote> readSceneControls(const std::filesystem::path& contentDir, Log& log) {
  const std::filesystem::path file = contentDir / "controls.json";
  if (contentDir.empty() || !std::filesystem::exists(file)) return {};
  Value doc;
  std::string error;
  std::map<std::string, ScreenNote> lists;
  // The document is parsed only when it was read; whichever step fails has put its reason in
  // `error`.
  if (!readDataFile(file, kMaxFileBytes, kMaxDepth, doc, error) || !parseSceneControls(doc, file.string(), lists, error)) {
    log.write(LogLevel::Error, "controls: " + error + "; F1 shows the common list in every scene");
    return {};
  }
  return lists;
}

}  // namespace sea
