#pragma once

#include <functional>
#include <string>

namespace framework {

// The framework's modal conversations with the user. The shipped program
// always uses the real ones; tests replace them through framework/testing.h.
struct DialogServices {
  std::function<void(const std::string& text)> showMessage;
  // Hands an address to the default web browser.
  std::function<void(const std::string& url)> openUrl;
};

DialogServices& Services();

}  // namespace framework
