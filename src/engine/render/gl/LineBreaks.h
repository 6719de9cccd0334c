// Where a text breaks into lines of at most a width: at a newline; Chinese
// between any two characters, except that a closing mark (。，！？」…) never
// begins a line and an opening one (「（《…) never ends one, so the character
// before a closing mark goes down with it; Latin text between words. Plain
// code, apart from the font: the caller gives each character's advance.
// `brokeWord`, when given, is set when a Latin word had to be cut in two
// because it is wider than the line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sea {

std::vector<std::u32string> breakLines(const std::u32string& text, float width,
                                       const std::function<float(char32_t)>& advance, bool* brokeWord = nullptr);

}  // namespace sea
