/*
 * Runs coroutines in steps: a co_await records in the routine's shared state what it waits for,
 * and the scheduler tests that record in each frame phase and resumes the frames that are ready.
 * Start runs a routine at once up to its first wait. Stopping only sets a flag, and the coroutine
 * frame is freed later by Sweep or Clear. When a child ends, Resume goes straight on with the
 * parent that awaits it.
 */
#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace cv {
namespace {

// Half a microsecond of slack so that 3 x (1/30) s satisfies a 0.1 s wait.
constexpr double kTimeSlack = 5e-7;

RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
const Time& TimeOf(Routine::Handle h) { return h.promise().scheduler->GetTime(); }

}  // namespace

// An empty ref counts as done, and so does a stopped routine whose frame has not been freed yet.
bool RoutineRef::IsDone() const { return !m_state || m_state->finished || m_state->killed; }

void RoutineRef::Stop() {
  if (m_state) {
    // Code that is already running continues to its next suspension. Only this routine is marked:
    // a child it awaits keeps running.
    m_state->killed = true;
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_handle) {
      m_handle.destroy();
    }
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) {
    m_handle.destroy();
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = RoutineWait::Seconds;
  // Measured in scaled time: a 0.5 s wait begun at time 2.0 is due at 2.5, and it stands still
  // while timeScale is 0.
  s.target = TimeOf(h).time + static_cast<double>(seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = RoutineWait::SecondsRealtime;
  s.target = TimeOf(h).RealtimeSinceStartup() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = RoutineWait::NextFrame;
  // IsReady asks for a larger frame number, so the routine cannot run twice in the same frame.
  s.frame = TimeOf(h).frameCount;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { StateOf(h).wait = RoutineWait::EndOfFrame; }

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  s.wait = RoutineWait::Until;
  s.predicate = std::move(predicate);
}

bool ChildRoutineAwaiter::await_suspend(Routine::Handle h) {
  const std::shared_ptr<RoutineState> parent = h.promise().state;
  if (!child.IsValid()) {
    // Runs the child up to its first wait. It gets the parent's owner, so StopOwner reaches both.
    child = h.promise().scheduler->Start(std::move(pending), parent->owner);
  }
  if (child.IsDone()) {
    return false;  // finished at once: the parent goes on without suspending
  }
  parent->wait = RoutineWait::Child;
  parent->child = child.m_state;
  // The link back to the parent is weak because the parent already holds the child, and two strong
  // links would keep both states alive.
  child.m_state->awaiter = parent;
  return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& s : m_states) {
    s->killed = true;
    if (s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
  }
  m_states.clear();
}

RoutineRef RoutineScheduler::Start(Routine routine, Component* owner) {
  auto state = std::make_shared<RoutineState>();
  // Takes the coroutine frame out of the Routine, whose destructor would otherwise destroy it at
  // the end of this call.
  state->handle = routine.Release();
  state->owner = owner;
  if (!state->handle) {
    state->finished = true;
    return RoutineRef(state);
  }
  // The promise shares ownership of the state, so the state lives at least until its frame is
  // destroyed.
  state->handle.promise().state = state;
  state->handle.promise().scheduler = this;
  m_states.push_back(state);
  Resume(state);
  return RoutineRef(state);
}

void RoutineScheduler::StopOwner(const Component* owner) {
  for (auto& s : m_states) {
    if (s->owner == owner) {
      s->killed = true;
    }
  }
}

// A routine whose owner was destroyed this frame does not run again.
bool RoutineScheduler::OwnerLeaving(const RoutineState& s) {
  return s.owner != nullptr && s.owner->GetNode().IsDestroyPending();
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
  switch (s.wait) {
    case RoutineWait::None:
      return false;
    case RoutineWait::Seconds:
      return m_time->time + kTimeSlack >= s.target;
    case RoutineWait::SecondsRealtime:
      return m_time->RealtimeSinceStartup() + kTimeSlack >= s.target;
    case RoutineWait::NextFrame:
      return m_time->frameCount > s.frame;
    case RoutineWait::EndOfFrame:
      // Answered by ResumeReady itself, in the end-of-frame phase.
      return false;
    case RoutineWait::Until:
      return s.predicate && s.predicate();
    case RoutineWait::Child:
      // A child stopped while it waits never reaches the hand-over in Resume, so its parent is
      // released here.
      return !s.child || s.child->finished || s.child->killed;
  }
  return false;
}

void RoutineScheduler::ResumeReady(bool endOfFrame) {
  // Decide who is ready before resuming anyone: a resumed routine may start or stop others.
  std::vector<std::shared_ptr<RoutineState>> ready;
  for (const auto& s : m_states) {
    if (s->finished || s->killed || OwnerLeaving(*s)) {
      continue;
    }
    const bool isReady = endOfFrame ? s->wait == RoutineWait::EndOfFrame : IsReady(*s);
    if (isReady) {
      ready.push_back(s);
    }
  }
  for (const auto& s : ready) {
    // Tested again because a routine resumed earlier in this loop may have stopped this one or
    // destroyed its owner.
    if (!s->finished && !s->killed && !OwnerLeaving(*s)) {
      Resume(s);
    }
  }
}

void RoutineScheduler::ResumeWaiting() { ResumeReady(false); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeReady(true); }

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  std::shared_ptr<RoutineState> current = state;
  while (current && !current->killed && !current->finished) {
    // The old wait is cleared before resuming, since the next co_await writes a new one during
    // resume().
    current->wait = RoutineWait::None;
    current->predicate = nullptr;
    current->child.reset();
    current->handle.resume();
    if (!current->handle.done()) {
      return;
    }
    current->finished = true;
    // A parent waiting on this routine goes on now, from here rather than from inside the child.
    std::shared_ptr<RoutineState> parent = current->awaiter.lock();
    if (!parent || parent->wait != RoutineWait::Child || parent->child != current) {
      return;
    }
    // Looping avoids nested calls: if A awaits B and B awaits C, the end of C resumes B, and the
    // end of B resumes A.
    current = parent;
  }
}

void RoutineScheduler::Sweep() {
  for (auto& s : m_states) {
    // Scene::RunDestroys sets m_dying just before this call and frees the nodes after it, so the
    // owner can still be read.
    if (!s->finished && !s->killed && s->owner != nullptr && s->owner->m_dying) {
      s->killed = true;
    }
  }
  const auto dead = std::remove_if(m_states.begin(), m_states.end(), [](const auto& s) {
    if (!s->finished && !s->killed) {
      return false;
    }
    if (s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
    return true;
  });
  m_states.erase(dead, m_states.end());
}

}  // namespace cv
