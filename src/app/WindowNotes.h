// The notes the window shows over the game: the pause note, the list of
// controls (F1), the lists of scenes that have controls of their own,
// read from content/controls.json, and, for a few seconds, that progress
// cannot be saved now. Texts on screen are Chinese, as
// everywhere in the game.
//
// content/controls.json:
//   { "scenes": { "swimmerDemo": { "title": "操作说明：…", "lines": ["…", …] } } }
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/gl/ScreenNote.h"
#include "platform/value.h"

namespace sea {

class Log;

ScreenNote pauseNote();
ScreenNote controlsNote();
ScreenNote unsavedNote();

// The scenes' own lists, by build-list name; false with "FILE: /pointer:
// reason" for a document that does not fit (then none is taken).
bool parseSceneControls(const Value& doc, const std::string& file, std::map<std::string, ScreenNote>& out,
                        std::string& error);
// The lists of the content folder's controls.json: none when it is not
// there; none, and the reason in the log, when it cannot be read.
std::map<std::string, ScreenNote> readSceneControls(const std::filesystem::path& contentDir, Log& log);

}  // namespace sea
