// A quick reader of JSON text into a Value, for the large scene files whose
// parse is most of a level's load. It takes only what is plainly valid
// JSON (strict UTF-8, no nesting deeper than kMaxDepth) and answers false
// for anything else, without a message: parseJson then reads the text
// again with nlohmann's parser, which decides and says what is wrong.
#pragma once

#include <string_view>

#include "platform/value.h"

namespace sea {

// True with `out` set when the text is one JSON value (with white space
// around it); false, with `out` untouched, otherwise.
bool readJsonQuickly(std::string_view text, Value& out);

}  // namespace sea
