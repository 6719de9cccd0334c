// The engine's UI service: the gui phase's immediate-mode items (what
// Script::onGui drew this frame, for the renderer, the driver and tests),
// the click that the phase's Gui::buttons answer to, and the catalogue the
// texts are shown through in the player's language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/TextCatalogue.h"
#include "platform/ui_layout.h"

namespace sea {

// One immediate-mode item drawn in the gui phase; its rectangle runs from
// the screen's top-left corner, y downward.
struct GuiLabel {
  Rect rect;
  std::string text;
  bool button = false;  // drawn by Gui::button
};

class UiService {
 public:
  // Frame hooks around the onGui calls: begin forgets the previous frame's
  // items and takes the click since the previous gui phase; end lets it go.
  void beginGui();
  void endGui();
  bool inGui() const { return inGui_; }

  // What the gui phase drew this frame, in drawing order.
  const std::vector<GuiLabel>& labels() const { return labels_; }
  void addLabel(GuiLabel label) { labels_.push_back(std::move(label)); }

  // A click at a screen point (from the bottom-left, y up), for the next
  // gui phase's Gui::buttons.
  void queueGuiClick(Vec2 screenPoint, Vec2 screenSize);
  // The click this gui phase answers to, from the top-left, y down.
  std::optional<Vec2> guiClick() const { return click_; }

  // The language texts are drawn in (engine/ui/TextCatalogue.h).
  TextCatalogue& texts() { return texts_; }
  const TextCatalogue& texts() const { return texts_; }

 private:
  bool inGui_ = false;
  std::vector<GuiLabel> labels_;
  std::optional<Vec2> nextClick_, click_;
  TextCatalogue texts_;
};

}  // namespace sea
