// A list of calls made when something happens (a click, a change, a submit). Each call is a
// std::function or a handler named in a component's handler table; calls whose target component's
// node has been destroyed are skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class Component;
class ComponentRegistry;
class Node;

class UIEvent {
 public:
  void Add(std::function<void()> call);
  // A call that lives as long as `owner`'s node (for calls that capture the owner).
  void Add(std::function<void()> call, const Component& owner);
  // Handler `handler` of `target`'s type. False (logged) when the type has no such handler.
  bool Add(Component& target, std::string_view handler);
  bool Add(Component& target, std::string_view handler, const ComponentRegistry& registry);
  // Handler `handler` of the first component of `target` that has it. False (logged) if none has.
  bool Add(Node& target, std::string_view handler);
  bool Add(Node& target, std::string_view handler, const ComponentRegistry& registry);

  void Clear() { m_calls.clear(); }
  std::size_t Count() const { return m_calls.size(); }
  bool Empty() const { return m_calls.empty(); }

  // Makes every call in order; calls added meanwhile wait for the next time.
  void Invoke() const;

 private:
  struct Call {
    std::function<void()> call;
    std::weak_ptr<char> life;  // the target's node; empty for plain functions
    bool hasTarget = false;
  };
  std::vector<Call> m_calls;
};

}  // namespace cv
