// The application shell: quitting, opening a web link.
#pragma once

#include <string_view>

namespace sea {

struct Shell {
  // Ends the game after the current frame.
  static void quit();
  // Opens an http or https link in the desktop's browser, without a shell;
  // anything else is refused and logged. Answers whether it was opened.
  static bool openUrl(std::string_view url);
};

}  // namespace sea
