// Routines: C++20 coroutines resumed by the scene's scheduler after their waits.
//
//   Routine REQ_Something() {
//     while (server.isSending()) co_await WaitForSeconds(0.1f);
//     ...
//   }
//   StartRoutine(REQ_Something());
//
// Pitfalls with g++ 12: never make a capturing lambda a coroutine (pass values as parameters),
// and do not co_await in the same expression as a lambda with captures.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cv {

class Component;
class RoutineScheduler;
class Time;
struct RoutineState;

enum class RoutineWait : std::uint8_t {
  None,
  Seconds,
  SecondsRealtime,
  NextFrame,
  EndOfFrame,
  Until,
  Child,
};

// A routine that has been started: lets its starter see whether it ended, or stop it.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}

  bool IsValid() const { return m_state != nullptr; }
  bool IsDone() const;
  void Stop();

 private:
  friend class RoutineScheduler;
  friend struct ChildRoutineAwaiter;
  std::shared_ptr<RoutineState> m_state;
};

// The coroutine type. Not started until handed to StartRoutine or awaited by another routine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(m_handle, {}); }

 private:
  Handle m_handle;
};

struct ChildRoutineAwaiter {
  RoutineRef child;
  Routine pending;
  bool await_ready() const noexcept { return child.IsValid() && child.IsDone(); }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  std::shared_ptr<RoutineState> state;
  RoutineScheduler* scheduler = nullptr;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() { throw; }

  // Awaiting another routine starts it (when needed) and waits until it has finished.
  ChildRoutineAwaiter await_transform(Routine child) { return {{}, std::move(child)}; }
  ChildRoutineAwaiter await_transform(RoutineRef child) { return {std::move(child), {}}; }
  template <class Awaitable>
  Awaitable&& await_transform(Awaitable&& a) noexcept {
    return std::forward<Awaitable>(a);
  }
};

// Shared between the scheduler and RoutineRefs.
struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  RoutineWait wait = RoutineWait::None;
  double target = 0.0;
  std::int64_t frame = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
  std::weak_ptr<RoutineState> awaiter;
  bool finished = false;
  bool killed = false;
};

// Awaitables.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Owns every started routine and resumes them in their frame phases.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : m_time(&time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineRef Start(Routine routine, Component* owner);
  void StopOwner(const Component* owner);
  // Frees every routine at once (the scene is going away).
  void Clear();

  // Frame phases.
  void ResumeWaiting();     // time, realtime, next frame, conditions, finished children
  void ResumeEndOfFrame();  // end of frame
  // Frees finished and stopped routines and those whose owner is being destroyed.
  void Sweep();

  std::size_t Count() const { return m_states.size(); }
  const Time& GetTime() const { return *m_time; }

 private:
  bool IsReady(const RoutineState& s) const;
  static bool OwnerLeaving(const RoutineState& s);
  void ResumeReady(bool endOfFrame);
  void Resume(const std::shared_ptr<RoutineState>& state);

  const Time* m_time;
  std::vector<std::shared_ptr<RoutineState>> m_states;
};

}  // namespace cv
