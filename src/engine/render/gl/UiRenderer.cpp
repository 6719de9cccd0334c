// Drawing canvases, gui labels, host overlays and window notes.
#include "engine/render/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/host/Host.h"
#include "engine/host/OverlayLayout.h"
#include "engine/input/InputService.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiService.h"
#include "platform/scene.h"

namespace sea {

namespace {

// Draws one frame of the user interface over the picture already in the framebuffer, as quads in
// screen pixels with y running up. The frame's entry point sets the GL state, opens a batch, walks
// each drawn canvas depth first, then adds labels, the host's screen, a note and the corner line,
// and flushes. With depth testing off, the order of the calls alone decides what lies on top. The
// catalogue for texts and the steering value are stored in members at the start of a frame, and
// the helpers below read them from there, so they belong between the batch's begin and its flush.
Color times(Color a, Color b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
Color brighter(Color c, float k) { return {std::min(1.0f, c.x * k), std::min(1.0f, c.y * k), std::min(1.0f, c.z * k), c.w}; }

// Maps pixel 0 to clip -1 and the far edge to 1 on both axes: at width 1280, x = 640 gives 640 * 2
// / 1280 - 1 = 0. Width and height must not be zero, as both are divided by.
Mat4 pixelProjection(int width, int height) {
  Mat4 p;
  p.m[0][0] = 2.0f / float(width);
  p.m[1][1] = 2.0f / float(height);
  p.m[2][2] = -1;
  p.m[3][0] = -1;
  p.m[3][1] = -1;
  return p;
}

const Color kPanelBlue{0.02f, 0.12f, 0.25f, 0.94f};
const Color kButtonBlue{0.05f, 0.45f, 0.78f, 1};

}  // namespace

UiRenderer::UiRenderer(const FontFile& font, GLuint white, std::function<GLuint(std::string_view)> renderTarget)
    : font_(font), renderTarget_(std::move(renderTarget)), white_(white) {
  flat_ = std::make_unique<GlProgram>("flat", shaders::kFlatVertex, shaders::kFlatFragment);
}

void UiRenderer::draw(Engine& engine, int width, int height, const PointerState& pointer, const ScreenNote* note,
                      const std::string* corner) {
  // Set before anything is drawn, because drawText turns its strings into the shown ones through
  // this pointer.
  texts_ = &engine.ui().texts();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that it adds up as coverage: 0.5 over an opaque pixel gives
  // 0.5 + 1 * 0.5 = 1. With the colour's factors it would drop to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  batch_.begin(*flat_, pixelProjection(width, height));
  steering_ = engine.input().value("Horizontal");
  // Found once for the whole frame, so at most one button shows as hovered; without a pointer
  // position none does.
  Button* hovered = pointer.position ? ui::hitTest(*pointer.position) : nullptr;
  for (Canvas* c : drawnCanvases(engine.world())) drawObject(c->object(), frameOf(*c).scale, pointer, hovered);
  drawGuiLabels(engine, height);
  if (const HostScreen* screen = engine.host().screen()) drawHostScreen(*screen, {float(width), float(height)});
  if (note) drawNote(*note, {float(width), float(height)});
  if (corner) drawCorner(*corner, {float(width), float(height)});
  // What the batch still holds has to go out while blending is on, so the flush comes before the
  // disable.
  batch_.flush();
  glDisable(GL_BLEND);
}

// A parent is drawn before its children and siblings in index order, so later ones cover earlier
// ones. An inactive object ends the walk for its whole subtree, while one without a rect only
// draws nothing itself and still passes the walk on to its children.
void UiRenderer::drawObject(SceneObject& obj, float scale, const PointerState& pointer, Button* hovered) {
  if (!obj.activeInHierarchy()) return;
  std::optional<Rect> rect = ui::screenRect(obj);
  if (rect) {
    const Rect& r = *rect;
    Button* button = obj.getComponent<Button>();
    Color tint{1, 1, 1, 1};
    if (button && button->enabled()) {
      // Being not interactable outranks hovering. The tint reaches the object's own Image only;
      // its RawImage and Text keep their colours.
      if (!button->interactable) tint = button->disabledColor;
      else if (button == hovered) tint = pointer.pressed ? Color{0.75f, 0.75f, 0.75f, 1} : Color{1.15f, 1.15f, 1.15f, 1};
    }
    if (Image* image = obj.getComponent<Image>(); image && image->enabled()) drawImage(*image, r, scale, tint);
    if (RawImage* picture = obj.getComponent<RawImage>(); picture && picture->enabled())
      drawRawImage(*picture, r, scale);
    if (UiMarks* marks = obj.getComponent<UiMarks>(); marks && marks->enabled()) drawMarks(*marks, r, scale);
    // A slider with children is left to what those children draw; the plain track and fill serve
    // only one that has none.
    if (Slider* slider = obj.getComponent<Slider>(); slider && slider->enabled() && obj.childCount() == 0)
      drawSlider(*slider, r, scale);
    if (Text* text = obj.getComponent<Text>(); text && text->enabled() && !text->text.empty())
      drawText(text->text, int(std::lround(float(text->fontSize) * scale)), r, text->alignment, text->color,
               text->color.x + text->color.y + text->color.z > 1.5f);
  }
  for (size_t i = 0; i < obj.childCount(); ++i) drawObject(*obj.child(i), scale, pointer, hovered);
}

void UiRenderer::drawImage(const Image& image, const Rect& full, float scale, Color tint) {
  Color c = image.color;
  // A tint above 1 means brighten: red alone is read as the factor for the three channels, each
  // capped at 1, and alpha stays. With 1.15, a channel of 0.8 becomes 0.92 and one of 0.9 stops at
  // 1. Other tints multiply alpha as well, so a disabled colour can also fade the image.
  c = tint.x > 1 ? brighter(c, tint.x) : times(c, tint);
  if (c.w <= 0.001f) return;
  Rect r = full;
  Vec2 uv1{1, 1};
  if (image.imageType == ImageType::Filled) {
    float f = image.fillAmount();
    // A radial fill keeps the whole rect and leaves the cutting to the shape. It returns here, so
    // the sprite name plays no part in it.
    if (image.fillMethod == FillMethod::Radial360) {
      if (f > 0) batch_.rect(r.x, r.y, r.width, r.height, c, flatRadialFill(f), white_);
      return;
    }
    // Rect and texture coordinate shrink together, so a camera's picture is cropped and not
    // squeezed: a fill of 0.25 on 200 pixels draws 50 of them with the first quarter of the
    // texture. Horizontal fills grow from the left, the remaining methods from the bottom.
    if (image.fillMethod == FillMethod::Horizontal) {
      r.width *= f;
      uv1.x = f;
    } else {
      r.height *= f;
      uv1.y = f;
    }
    if (r.width <= 0 || r.height <= 0) return;
  }
  const std::string& sprite = image.sprite;
  // Camera pictures are asked for first, so a render target wins over a built-in sprite of the
  // same name. The lookup is skipped for an empty name.
  if (GLuint target = sprite.empty() ? 0 : renderTarget_(sprite)) {
    batch_.rect(r.x, r.y, r.width, r.height, c, flatTextured(), target, {0, 0}, uv1);
  } else if (sprite == "star") {
    batch_.rect(r.x, r.y, r.width, r.height, c, flatStar(r.width, r.height), white_);
  } else if (sprite == "warning") {
    // The sign stays square and centred whatever the rect: in 200 by 100 the side is 100, with 50
    // pixels free left and right.
    float side = std::min(r.width, r.height);
    batch_.rect(r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side, c, flatWarning(), white_);
  } else if (sprite == "sharkTitle") {
    batch_.rect(r.x, r.y, r.width, r.height, c, flatFin(), white_);
  } else if (sprite == "steeringWheel") {
    // The wheel turns with the steering, a quarter turn and more each way.
    turnedQuad({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, r.width, r.height, steering_ * 110, c, flatWheel());
  } else if (sprite == "arrowLeft" || sprite == "arrowRight") {
    arrow({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, std::min(r.width, r.height), sprite == "arrowLeft" ? -90 : 90, c);
  } else if (sprite.ends_with("Dot")) {
    batch_.rect(r.x, r.y, r.width, r.height, c, flatSoftDot(), white_);
  } else if (sprite.empty() || sprite == "cover") {
    batch_.rect(r.x, r.y, r.width, r.height, c, flatTextured(), white_);
  } else {
    // The bar's radius comes from the unfilled rect, so its corners don't change as the fill
    // shortens: 200 by 20 gives 10 at any fill amount.
    float radius = (sprite == "bar" ? 0.5f * std::min(full.width, full.height) : 16 * scale);
    batch_.rect(r.x, r.y, r.width, r.height, c, flatRounded(radius, r.width, r.height), white_);
  }
}

void UiRenderer::turnedQuad(Vec2 centre, float w, float h, float degreesClockwise, Color c, Vec4 shape) {
  float a = degreesClockwise * 3.14159265f / 180.0f;
  // At 0 degrees up is (0, 1) and right is (1, 0); at 90 up becomes (1, 0) and right (0, -1),
  // which is a clockwise turn with y running up.
  Vec2 up{std::sin(a), std::cos(a)}, right{up.y, -up.x};
  auto at = [&](float x, float y) { return Vec3{centre.x + right.x * x + up.x * y, centre.y + right.y * x + up.y * y, 0}; };
  // Counter-clockwise from the bottom left, before the turn.
  const Vec3 corners[4] = {at(-w * 0.5f, -h * 0.5f), at(w * 0.5f, -h * 0.5f), at(w * 0.5f, h * 0.5f),
                           at(-w * 0.5f, h * 0.5f)};
  batch_.quad(corners, c, shape, white_);
}

void UiRenderer::arrow(Vec2 centre, float size, float degreesClockwise, Color c) {
  turnedQuad(centre, size, size, degreesClockwise, c, flatArrow());
}

void UiRenderer::drawMarks(const UiMarks& marks, const Rect& r, float scale) {
  // Positions are shares of the rect measured from its middle: x = 0.5 is the right edge and y =
  // 0.5 the bottom one. Sizes follow the canvas scale and not the rect.
  Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  for (const UiMark& m : marks.marks) {
    // Mark positions run down the rect; screen pixels here run up.
    Vec2 p{centre.x + m.position.x * r.width, centre.y - m.position.y * r.height};
    float size = m.size * scale;
    if (m.shape == UiMarkShape::Arrow) arrow(p, size, m.degreesClockwise, m.color);
    else batch_.rect(p.x - size * 0.5f, p.y - size * 0.5f, size, size, m.color, flatSoftDot(), white_);
  }
}

void UiRenderer::drawRawImage(const RawImage& picture, const Rect& r, float scale) {
  GLuint texture = renderTarget_(picture.texture);
  float inset = picture.inset * scale;
  // Nothing is drawn without a texture, or when the inset would use up the rect. This also keeps
  // the divisions below away from a zero size when the inset is not negative.
  if (!texture || r.width <= 2 * inset || r.height <= 2 * inset) return;
  // The rim is cropped: the texture coordinates shrink with the rect.
  const Vec4& uv = picture.uvRect;
  // An inset of 10 on a width of 200 with the full texture gives 10 / 200 = 0.05, so u runs from
  // 0.05 to 0.95 and the picture keeps its scale.
  Vec2 keep{inset / r.width * uv.z, inset / r.height * uv.w};
  batch_.rect(r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset, picture.color, flatTextured(),
              texture, {uv.x + keep.x, uv.y + keep.y}, {uv.x + uv.z - keep.x, uv.y + uv.w - keep.y});
}

void UiRenderer::drawSlider(const Slider& slider, const Rect& r, float scale) {
  float span = slider.maxValue() - slider.minValue();
  // An empty or reversed range counts as 0 instead of dividing by it; a value of 3 between 1 and 5
  // gives 0.5.
  float t = span > 0 ? (slider.value() - slider.minValue()) / span : 0;
  // The track takes 35% of the rect's height, but at least 6 scaled pixels, and is centred: a
  // height of 40 gives 14 with 13 above and below.
  float h = std::max(6 * scale, r.height * 0.35f);
  float y = r.y + (r.height - h) * 0.5f;
  batch_.rect(r.x, y, r.width, h, {0.0f, 0.05f, 0.12f, 0.8f}, flatRounded(h * 0.5f, r.width, h), white_);
  if (t > 0) batch_.rect(r.x, y, r.width * t, h, {0.1f, 0.75f, 0.95f, 1}, flatRounded(h * 0.5f, r.width * t, h), white_);
}

void UiRenderer::drawText(std::string_view text, int pixelSize, const Rect& r, TextAlignment align, Color color,
                          bool shadow) {
  if (pixelSize < 1) return;
  std::vector<PlacedGlyph> glyphs = font_.layout(texts_ ? texts_->shown(text) : std::string(text), pixelSize, r, align);
  // One pixel up to size 18, then growing with the text: size 36 gives 2. The shadow falls right
  // and down, since y runs up.
  float offset = std::max(1.0f, float(pixelSize) / 18.0f);
  // The shadows of the whole text go in before its first glyph, so none darkens a neighbouring
  // letter.
  if (shadow)
    for (const PlacedGlyph& g : glyphs)
      batch_.rect(g.x + offset, g.y - offset, g.w, g.h, {0, 0, 0, color.w * 0.45f}, flatGlyph(), font_.texture(),
                  g.uv0, g.uv1);
  for (const PlacedGlyph& g : glyphs)
    batch_.rect(g.x, g.y, g.w, g.h, color, flatGlyph(), font_.texture(), g.uv0, g.uv1);
}

void UiRenderer::drawGuiLabels(Engine& engine, int height) {
  for (const GuiLabel& label : engine.ui().labels()) {
    // Label rects count y from the top, so they are turned over here: in a height of 720, y = 10
    // and height 30 give a bottom edge at 680.
    Rect r{label.rect.x, float(height) - label.rect.y - label.rect.height, label.rect.width, label.rect.height};
    if (label.button)
      batch_.rect(r.x, r.y, r.width, r.height, kButtonBlue, flatRounded(8, r.width, r.height), white_);
    drawText(label.text, 16, r, label.button ? TextAlignment::MiddleCenter : TextAlignment::UpperLeft,
             {1, 1, 1, 1}, true);
  }
}

void UiRenderer::drawHostScreen(const HostScreen& screen, Vec2 size) {
  OverlayLayout l = overlayLayout(screen, size);
  // Sizes are written for 1280 by 720 and scaled by the tighter axis: 2560 by 1080 gives min(2,
  // 1.5) = 1.5, so the layout fits both ways.
  float unit = std::min(size.x / 1280.0f, size.y / 720.0f);
  // The banner doesn't depend on an overlay. Drawn first, it is dimmed along with the rest when
  // one is up.
  if (screen.bannerShown) {
    const Rect& b = l.banner;
    batch_.rect(b.x, b.y, b.width, b.height, {0.98f, 0.78f, 0.1f, 0.95f}, flatRounded(10 * unit, b.width, b.height),
                white_);
    drawText(screen.bannerText, int(26 * unit), b, TextAlignment::MiddleCenter, {0.1f, 0.1f, 0.1f, 1}, false);
  }
  const HostOverlay& o = screen.overlay;
  if (o.kind == OverlayKind::None) return;
  batch_.rect(0, 0, size.x, size.y, {0, 0, 0, 0.7f}, flatTextured(), white_);
  const Rect& p = l.panel;
  Color opaque = kPanelBlue;
  opaque.w = 1;  // the ad covers what is under it
  batch_.rect(p.x, p.y, p.width, p.height, opaque, flatRounded(20 * unit, p.width, p.height), white_);
  drawText(o.title, int(44 * unit), {p.x, p.y + p.height - 110 * unit, p.width, 90 * unit},
           TextAlignment::MiddleCenter, {1, 1, 1, 1}, true);
  // This box stops 120 units below the panel's top, and the title's row ends at 110, so the two
  // don't overlap.
  drawText(o.text, int(32 * unit), {p.x + 30 * unit, p.y + 100 * unit, p.width - 60 * unit, p.height - 220 * unit},
           TextAlignment::MiddleCenter, {0.85f, 0.93f, 1, 1}, true);
  if (o.kind == OverlayKind::RewardedVideo && o.remaining > 0) {
    // The video's progress bar.
    float t = clamp01(1.0f - float(o.remaining / o.seconds));
    Rect bar{p.x + 60 * unit, p.y + 100 * unit, p.width - 120 * unit, 14 * unit};
    batch_.rect(bar.x, bar.y, bar.width, bar.height, {1, 1, 1, 0.2f}, flatRounded(7 * unit, bar.width, bar.height), white_);
    batch_.rect(bar.x, bar.y, bar.width * t, bar.height, {1, 0.8f, 0.1f, 1},
                flatRounded(7 * unit, bar.width * t, bar.height), white_);
  }
  // A close button of zero width means that the layout has none for now.
  if (l.closeButton.width > 0) {
    const Rect& c = l.closeButton;
    batch_.rect(c.x, c.y, c.width, c.height, kButtonBlue, flatRounded(12 * unit, c.width, c.height), white_);
    drawText(o.closeLabel, int(28 * unit), c, TextAlignment::MiddleCenter, {1, 1, 1, 1}, true);
  }
}

void UiRenderer::drawNote(const ScreenNote& note, Vec2 size) {
  float unit = std::min(size.x / 1280.0f, size.y / 720.0f);
  batch_.rect(0, 0, size.x, size.y, {0, 0.02f, 0.06f, 0.55f}, flatTextured(), white_);
  float lineHeight = NoteLayout::kLineHeight * unit;
  // The height grows with the lines. They start 130 units below the top, so the 150 leaves 20 free
  // under the last line, however many there are.
  float w = NoteLayout::kWidth * unit, h = 150 * unit + lineHeight * float(note.lines.size());
  Rect p{(size.x - w) * 0.5f, (size.y - h) * 0.5f, w, h};
  batch_.rect(p.x, p.y, p.width, p.height, kPanelBlue, flatRounded(20 * unit, p.width, p.height), white_);
  drawText(note.title, int(float(NoteLayout::kTitleFont) * unit), {p.x, p.y + p.height - 100 * unit, p.width, 80 * unit},
           TextAlignment::MiddleCenter, {1, 0.85f, 0.3f, 1}, true);
  for (size_t i = 0; i < note.lines.size(); ++i)
    drawText(note.lines[i], int(float(NoteLayout::kLineFont) * unit),
             {p.x + NoteLayout::kLineInset * unit, p.y + p.height - 130 * unit - lineHeight * float(i + 1),
              p.width - 2 * NoteLayout::kLineInset * unit, lineHeight},
             TextAlignment::MiddleLeft, {1, 1, 1, 1}, true);
}

void UiRenderer::drawCorner(const std::string& line, Vec2 size) {
  float unit = std::min(size.x / 1280.0f, size.y / 720.0f);
  // The strip ends 8 units below the window's top: at 1280 by 720 it runs from y = 680 to 712.
  Rect r{8 * unit, size.y - 40 * unit, 620 * unit, 32 * unit};
  batch_.rect(r.x, r.y, r.width, r.height, {0, 0.02f, 0.06f, 0.7f}, flatRounded(8 * unit, r.width, r.height), white_);
  drawText(line, int(20 * unit), {r.x + 12 * unit, r.y, r.width - 24 * unit, r.height}, TextAlignment::MiddleLeft,
           {0.7f, 1, 0.75f, 1}, false);
}

}  // namespace sea
