// The host bridge's door to the host app: void methods of the host called by
// name with text arguments. The host answers later with a message to the
// scene object "AndroidObj" (an operation name and one text argument).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sea {

struct HostBridge {
  static void call(std::string_view method, const std::vector<std::string>& args = {});
};

}  // namespace sea
