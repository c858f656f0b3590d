/*
 * Keeps an ordered list of callbacks and runs them on demand. A handler given by name is resolved
 * to a std::function when it is added, through the registry passed in or the shared instance, so a
 * wrong name shows up at Add and not at Invoke. Calls tied to a component also hold its node's
 * life token, which Invoke tests right before each call.
 */
#include "platform/ui/UIEvent.h"

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void UIEvent::Add(std::function<void()> call) { m_calls.push_back({std::move(call), {}, false}); }

void UIEvent::Add(std::function<void()> call, const Component& owner) {
  m_calls.push_back({std::move(call), owner.GetNode().LifeToken(), true});
}

bool UIEvent::Add(Component& target, std::string_view handler) {
  return Add(target, handler, ComponentRegistry::Instance());
}

bool UIEvent::Add(Component& target, std::string_view handler, const ComponentRegistry& registry) {
  std::function<void()> call = registry.BindHandler(target, handler);
  if (!call) {
    Log::Error("UIEvent: " + registry.NameOf(typeid(target)) + " has no handler \"" + std::string(handler) + "\"");
    return false;
  }
  m_calls.push_back({std::move(call), target.GetNode().LifeToken(), true});
  return true;
}

bool UIEvent::Add(Node& target, std::string_view handler) {
  return Add(target, handler, ComponentRegistry::Instance());
}

bool UIEvent::Add(Node& target, std::string_view handler, const ComponentRegistry& registry) {
  Component* owner = registry.FindHandlerOwner(target, handler);
  if (owner == nullptr) {
    Log::Error("UIEvent: no component of " + target.Path() + " has a handler \"" + std::string(handler) + "\"");
    return false;
  }
  return Add(*owner, handler, registry);
}

void UIEvent::Invoke() const {
  // A handler may add to or clear this list (or destroy its owner): walk a copy.
  const std::vector<Call> calls = m_calls;
  for (const Call& call : calls) {
    // An empty weak_ptr also reports expired, so hasTarget is what keeps plain functions from
    // being skipped.
    if (call.hasTarget && call.life.expired()) {
      continue;
    }
    call.call();
  }
}

}  // namespace cv
