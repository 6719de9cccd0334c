// Reading and checking the model descriptions of content/models/*.json
// (docs/models.md): every file an object of models by name, each model a
// list of parts. Each model is checked on its own; one that does not fit
// is refused with the file, the JSON pointer and the reason, and the others
// stand. A file that cannot be read or is not an object of models is
// refused as a whole.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/models/ModelDescription.h"
#include "platform/value.h"

namespace sea {

// Every *.json file of `folder`, in name order; no folder is no models.
ModelBook readModelBook(const std::filesystem::path& folder);

// Adds the models of one document read from `file` (named in the errors)
// to `book`; a name already there is refused. Call checkIncludes once all
// files are in.
void parseModelFile(const Value& doc, const std::string& file, ModelBook& book);

// Refuses every model that includes a model not in the book, itself, or
// models nested deeper than the limit.
void checkIncludes(ModelBook& book);

}  // namespace sea
