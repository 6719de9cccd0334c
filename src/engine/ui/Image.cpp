// Image: its fields, the clamped fill amount and what the driver sees of it.
#include "platform/ui.h"

namespace sea {

namespace {
// 0 … 1, with NaN as 0.
float unitRange(float v) { return v >= 0 ? (v <= 1 ? v : 1) : 0; }
}  // namespace

// A scene file may hold any number; reading clamps it as setting does.
float Image::fillAmount() const { return unitRange(fillAmount_); }

void Image::setFillAmount(float amount) { fillAmount_ = unitRange(amount); }

void Image::inspect(Value& out) const {
  out.set("fill", fillAmount());
  out.set("sprite", sprite);
  out.set("color", FieldCodec<Color>::write(color));
}

void Image::describe(TypeInfo<Image>& t) {
  t.field("sprite", &Image::sprite);
  t.field("color", &Image::color);
  t.field("type", &Image::imageType);
  t.field("fillMethod", &Image::fillMethod);
  t.field("fillAmount", &Image::fillAmount_);
  t.field("preserveAspect", &Image::preserveAspect);
  t.field("raycastTarget", &Image::raycastTarget);
}

SEA_REGISTER(Image);

}  // namespace sea
