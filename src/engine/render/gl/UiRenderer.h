// Drawing the UI over the world: the root canvases with their images,
// buttons (hover and pressed states), sliders and texts, the gui phase's
// labels and buttons, the desktop host's overlay and banner, and notes of
// the window (pause, the controls) — all in screen pixels, bottom-left origin.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl/FlatBatch.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/ScreenNote.h"
#include "platform/ui.h"

namespace sea {

class Engine;
struct HostScreen;

class TextCatalogue;

class UiRenderer {
 public:
  // `white` is a 1×1 white texture for untextured quads; `renderTarget`
  // gives the texture a camera draws into by name (0: none), for images
  // that show a camera's picture.
  UiRenderer(const FontFile& font, GLuint white, std::function<GLuint(std::string_view)> renderTarget);

  // `corner`: a line shown small in the top left corner (the frame meter), if any.
  void draw(Engine& engine, int width, int height, const PointerState& pointer, const ScreenNote* note,
            const std::string* corner = nullptr);
  // Draw calls of the last draw.
  int drawCalls() const { return batch_.drawCalls(); }

 private:
  void drawObject(SceneObject& obj, float scale, const PointerState& pointer, Button* hovered);
  void drawImage(const Image& image, const Rect& r, float scale, Color tint);
  void drawSlider(const Slider& slider, const Rect& r, float scale);
  // A camera's picture across the rect, less the image's rim.
  void drawRawImage(const RawImage& picture, const Rect& r, float scale);
  void drawMarks(const UiMarks& marks, const Rect& r, float scale);
  // An arrow head of `size` pixels at `centre`, turned clockwise from pointing up.
  void arrow(Vec2 centre, float size, float degreesClockwise, Color c);
  void turnedQuad(Vec2 centre, float w, float h, float degreesClockwise, Color c, Vec4 shape);
  void drawText(std::string_view text, int pixelSize, const Rect& r, TextAlignment align, Color color,
                bool shadow);
  void drawGuiLabels(Engine& engine, int height);
  void drawHostScreen(const HostScreen& screen, Vec2 size);
  void drawNote(const ScreenNote& note, Vec2 size);
  void drawCorner(const std::string& line, Vec2 size);

  std::unique_ptr<GlProgram> flat_;
  FlatBatch batch_;
  FontAtlas font_;
  std::function<GLuint(std::string_view)> renderTarget_;
  GLuint white_;
  const TextCatalogue* texts_ = nullptr;  // the engine's, for the frame being drawn: every text is shown through it
  float steering_ = 0;  // this frame's "Horizontal", for the wheel's turn
};

}  // namespace sea
