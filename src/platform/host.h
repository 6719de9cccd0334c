// The host bridge's door to the host app: void methods of the host called by
// name with text arguments. The host answers later with a message to a scene
// object by name (the bridge object content/host.json names): an operation
// name and one text argument.
//
// The host may answer from any thread; its messages wait in a queue and are
// delivered on the main thread at one point of the frame: at its start,
// after input and before onStart (docs/scene-format.md, "Order of calls"),
// in the order they arrived, each to the first active object of that name
// as a call of the operation with the text. A message for no such object,
// for an operation no script there takes, or whose argument the operation
// refuses is logged and dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sea {

struct HostBridge {
  static void call(std::string_view method, const std::vector<std::string>& args = {});
};

}  // namespace sea
