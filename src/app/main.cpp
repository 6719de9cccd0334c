// sharksea: the game, headless runs, the automation driver and the
// preference store's command line (see App.h).
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return sea::runSharksea(args, std::cin, std::cout, std::cerr);
}
