// The quick JSON reader: one pass over the text, numbers by std::from_chars.
#include "engine/core/data/FastJson.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace sea {

namespace {

// The outermost list or object has depth 1, so 256 levels are read and the 257th is refused. This
// bounds the recursion of value(), object() and list().
constexpr int kMaxDepth = 256;

// A recursive-descent reader: each method starts at `p_` and leaves it just past what it took.
// After a false result `p_` and the output may be left halfway, so every caller gives up at once
// instead of trying another reading. The text is not copied and must outlive the reader.
class QuickReader {
 public:
  explicit QuickReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool document(Value& out) {
    skipSpace();
    if (!value(out, 0)) return false;
    skipSpace();
    // Anything but space after the value refuses the whole text, as in "1 2".
    return p_ == end_;
  }

 private:
  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool word(std::string_view w) {
    // The length is compared first so that the view never reaches past the end of the text.
    if (size_t(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
    p_ += w.size();
    return true;
  }

  // What follows the word is left to the caller: in "truex" the x is neither a comma, a closing
  // bracket nor the end, and is refused there.
  bool literal(std::string_view w, Value v, Value& out) {
    if (!word(w)) return false;
    out = std::move(v);
    return true;
  }

  // The first character settles the kind, with no going back. `depth` is that of the enclosing
  // list or object; plain values add nothing to it.
  bool value(Value& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out, depth + 1);
      case '[': return list(out, depth + 1);
      case '"': {
        std::string s;
        if (!string(s)) return false;
        out = Value(std::move(s));
        return true;
      }
      case 't': return literal("true", true, out);
      case 'f': return literal("false", false, out);
      case 'n': return literal("null", nullptr, out);
      default: return number(out);
    }
  }

  bool object(Value& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;  // '{'
    Value::Object members;
    skipSpace();
    if (take('}')) {
      out = Value(std::move(members));
      return true;
    }
    for (;;) {
      skipSpace();
      std::string key;
      // After a comma this must find another name, so {"a":1,} is refused at the brace.
      if (!string(key)) return false;
      skipSpace();
      if (!take(':')) return false;
      skipSpace();
      Value v;
      if (!value(v, depth)) return false;
      // A member named twice keeps its first place and its last value.
      auto same = std::find_if(members.begin(), members.end(), [&key](const auto& m) { return m.first == key; });
      if (same != members.end()) {
        // {"a":1,"b":2,"a":3} thus gives a = 3, then b = 2.
        same->second = std::move(v);
      } else {
        members.emplace_back(std::move(key), std::move(v));
      }
      skipSpace();
      if (take('}')) break;
      if (!take(',')) return false;
    }
    out = Value(std::move(members));
    return true;
  }

  bool list(Value& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;  // '['
    Value::List items;
    skipSpace();
    if (take(']')) {
      out = Value(std::move(items));
      return true;
    }
    for (;;) {
      skipSpace();
      // The item is read straight into its new slot. Nested lists fill their own `items`, so the
      // reference stays valid during the call.
      if (!value(items.emplace_back(), depth)) return false;
      skipSpace();
      if (take(']')) break;
      if (!take(',')) return false;
    }
    out = Value(std::move(items));
    return true;
  }

  // JSON's number grammar exactly; integers that fit 64 bits stay integers.
  bool number(Value& out) {
    const char* start = p_;
    take('-');
    // A leading zero ends the whole part: of "012" only the 0 is taken, and the caller refuses the
    // 1 that follows.
    if (!take('0')) {
      if (p_ == end_ || *p_ < '1' || *p_ > '9') return false;
      digits();
    }
    bool whole = true;
    if (take('.')) {
      whole = false;
      if (!digits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    // Up to 9223372036854775807 the signed read succeeds; from there to 18446744073709551615 the
    // unsigned one does and wraps to a negative. Whole numbers beyond either range fall through to
    // a double.
    if (whole) {
      int64_t i;
      if (std::from_chars(start, p_, i).ec == std::errc()) {
        out = Value(i);
        return true;
      }
      uint64_t u;
      if (*start != '-' && std::from_chars(start, p_, u).ec == std::errc()) {
        out = Value(int64_t(u));  // as nlohmann's unsigned numbers are read
        return true;
      }
    }
    double d;
    auto [at, ec] = std::from_chars(start, p_, d);
    // A number too large for a double, such as 1e999, is refused rather than turned into infinity.
    if (ec != std::errc() || at != p_) return false;
    out = Value(d);
    return true;
  }
  // At least one digit is required, which is what refuses "1." and "1e".
  bool digits() {
    const char* start = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }

  bool string(std::string& out) {
    if (!take('"')) return false;
    for (;;) {
      // Plain runs are copied whole.
      const char* run = p_;
      // The casts matter where char is signed: bytes from 0x80 up would be negative and pass for
      // control characters.
      while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
             static_cast<unsigned char>(*p_) < 0x80)
        ++p_;
      out.append(run, p_);
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!escape(out)) return false;
      } else if (!utf8(out)) {
        return false;
      }
    }
  }

  bool escape(std::string& out) {
    ++p_;  // '\\'
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    uint32_t code;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low half alone
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low;
      // A high half counts only with a low half right behind it.
      if (!word("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
  }
  bool hex4(uint32_t& code) {
    if (end_ - p_ < 4) return false;
    auto [at, ec] = std::from_chars(p_, p_ + 4, code, 16);
    // from_chars stops at the first character that is not a hex digit, so "12G4" ends short of
    // four and is refused.
    if (ec != std::errc() || at != p_ + 4) return false;
    p_ += 4;
    return true;
  }
  // escape() passes no surrogates and nothing past 0x10FFFF, so four bytes are enough. U+20AC
  // takes the three-byte branch and becomes E2 82 AC.
  static void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += char(code);
    } else if (code < 0x800) {
      out += char(0xC0 | (code >> 6));
      out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += char(0xE0 | (code >> 12));
      out += char(0x80 | ((code >> 6) & 0x3F));
      out += char(0x80 | (code & 0x3F));
    } else {
      out += char(0xF0 | (code >> 18));
      out += char(0x80 | ((code >> 12) & 0x3F));
      out += char(0x80 | ((code >> 6) & 0x3F));
      out += char(0x80 | (code & 0x3F));
    }
  }

  // One character of two to four bytes, checked as strictly as RFC 3629
  // says: no overlong forms, no surrogates, nothing past U+10FFFF.
  bool utf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(*p_);
    int extra;
    uint32_t low = 0x80, high = 0xBF;  // bounds of the first continuation byte
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      // The narrowed bounds on the second byte refuse overlong forms after E0 and F0, surrogates
      // after ED (ED A0 80 would be U+D800) and codes past U+10FFFF after F4.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The lead byte counts too: with `extra` 2, three bytes must remain.
    if (end_ - p_ <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      const auto b = static_cast<unsigned char>(p_[i]);
      if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
    }
    out.append(p_, size_t(extra + 1));
    p_ += extra + 1;
    return true;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

bool readJsonQuickly(std::string_view text, Value& out) {
  // Parsing into a local leaves `out` untouched when the text is refused.
  Value parsed;
  if (!QuickReader(text).document(parsed)) return false;
  out = std::move(parsed);
  return true;
}

}  // namespace sea
