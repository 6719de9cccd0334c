// A `sharksea drive` session in a child process: commands go to its stdin,
// each answer line comes back parsed as JSON.
#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sea::testing {

class DriverProcess {
 public:
  // Starts `binary drive` with the extra arguments.
  DriverProcess(const std::string& binary, const std::vector<std::string>& args);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Sends one command line and waits for its answer line.
  nlohmann::json send(const std::string& line);
  // Closes stdin and waits for the exit code.
  int finish();

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffered_;
};

}  // namespace sea::testing
