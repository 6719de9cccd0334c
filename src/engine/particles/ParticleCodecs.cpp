// Scene-file values of particle start ranges and bursts.
#include "platform/particles.h"

namespace sea {

// Translates particle ranges and bursts between scene values and structs. A range has a short
// form, one value for both ends, and a long form with two; reading takes either, and writing picks
// the short one when the ends are equal. The readers fill locals and assign `out` only on success,
// so a failed read leaves it as it was, with the reason in `why`.
bool FieldCodec<FloatRange>::read(const Value& v, FloatRange& out, RefResolver& r, std::string& why) {
  if (v.isNumber()) {
    float one = 0;
    if (!codec_detail::readFloat(v, one, why)) return false;
    out = FloatRange(one);
    return true;
  }
  Vec2 pair;
  if (!FieldCodec<Vec2>::read(v, pair, r, why)) {
    // Replaces the pair reader's reason, which could not know that a single number is allowed as
    // well.
    why = "expected a number or [min, max]";
    return false;
  }
  out = FloatRange(pair.x, pair.y);
  return true;
}

Value FieldCodec<FloatRange>::write(const FloatRange& range) {
  // A range from 3 to 3 is written as 3, one from 1 to 4 as [1, 4].
  if (range.min == range.max) return double(range.min);
  return Value::List{double(range.min), double(range.max)};
}

// Tries one colour first, then a list of exactly two. A reason left by the first try means nothing
// if the second succeeds.
bool FieldCodec<ColorRange>::read(const Value& v, ColorRange& out, RefResolver& r, std::string& why) {
  Color one;
  if (FieldCodec<Vec4>::read(v, one, r, why)) {
    out = ColorRange(one);
    return true;
  }
  Color lo, hi;
  if (v.isList() && v.asList().size() == 2 && FieldCodec<Vec4>::read(v.asList()[0], lo, r, why) &&
      FieldCodec<Vec4>::read(v.asList()[1], hi, r, why)) {
    out = ColorRange(lo, hi);
    return true;
  }
  why = "expected a colour [r, g, b, a] or two colours [[r, g, b, a], [r, g, b, a]]";
  return false;
}

Value FieldCodec<ColorRange>::write(const ColorRange& range) {
  if (range.min == range.max) return FieldCodec<Vec4>::write(range.min);
  return Value::List{FieldCodec<Vec4>::write(range.min), FieldCodec<Vec4>::write(range.max)};
}

bool FieldCodec<ParticleBurst>::read(const Value& v, ParticleBurst& out, RefResolver& r, std::string& why) {
  if (!v.isObject()) return codec_detail::wrongKind(v, "burst {\"time\", \"count\", \"cycles\", \"interval\"}", why);
  // Members missing from the object keep the defaults of ParticleBurst.
  ParticleBurst b;
  for (const auto& [key, member] : v.asObject()) {
    bool ok = key == "time"       ? FieldCodec<float>::read(member, b.time, r, why)
              : key == "count"    ? FieldCodec<FloatRange>::read(member, b.count, r, why)
              : key == "cycles"   ? FieldCodec<int>::read(member, b.cycles, r, why)
              : key == "interval" ? FieldCodec<float>::read(member, b.interval, r, why)
                                  : (why = "unknown member (expected time, count, cycles or interval)", false);
    if (!ok) {
      // The member's name goes in front, so a text given as count reads "count: expected a number
      // or [min, max]".
      why = key + ": " + why;
      return false;
    }
  }
  out = b;
  return true;
}

Value FieldCodec<ParticleBurst>::write(const ParticleBurst& b) {
  Value out;
  out.set("time", double(b.time));
  out.set("count", FieldCodec<FloatRange>::write(b.count));
  out.set("cycles", int64_t(b.cycles));
  out.set("interval", double(b.interval));
  return out;
}

}  // namespace sea
