// An editor mark on a field: shown in the editor, not editable there. The
// running game never acts on it.
#pragma once

#include "platform/reflect.h"

namespace sea {

class ShowOnlyAttribute : public FieldAttribute {
 public:
  ShowOnlyAttribute() = default;
};

}  // namespace sea
