// A function one feature calls and another fills: until it is set, calling it does nothing and
// returns the default value, so callers never check for a missing collaborator. Who is expected to
// fill it is declared to the scene's registry (GameRegistry::Expect), which reports a hook left
// unset once its filling feature is in the scene.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace cv {

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  Hook() = default;
  // Implicit, so that a hook is set like the std::function it wraps.
  Hook(Function function) : m_Function(std::move(function)) {}
  Hook& operator=(Function function) {
    m_Function = std::move(function);
    return *this;
  }
  Hook& operator=(std::nullptr_t) {
    m_Function = nullptr;
    return *this;
  }

  bool IsSet() const { return static_cast<bool>(m_Function); }
  explicit operator bool() const { return IsSet(); }

  R operator()(Args... args) const {
    if (m_Function) {
      return m_Function(std::forward<Args>(args)...);
    }
    if constexpr (!std::is_void_v<R>) {
      return R{};
    }
  }

 private:
  Function m_Function;
};

}  // namespace cv
