#pragma once
// A step that runs when the scope it guards is left, however it is left: at its end, by an early
// return or by an exception passing through.
#include <utility>

namespace velmora {

template <typename Step>
class ScopeGuard {
 public:
  explicit ScopeGuard(Step step) : step_(std::move(step)) {}
  ~ScopeGuard() { step_(); }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  Step step_;
};

}  // namespace velmora
