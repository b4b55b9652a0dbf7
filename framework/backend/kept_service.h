#pragma once

namespace framework::backend {

// A backend's service, made on first use and never destroyed (see
// toolkit.h): the program's globals may still reach it while statics are
// destroyed.
template <typename Service>
Service& KeptService() {
  static auto* service = new Service;
  return *service;
}

}  // namespace framework::backend
