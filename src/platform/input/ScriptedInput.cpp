/*
 * Moves the pushed events into the poll's list and empties its own queue, so each event is
 * delivered once.
 */
#include "platform/input/ScriptedInput.h"

#include <iterator>

namespace cv {

void ScriptedInput::PushTap(float x, float y) {
  Push(InputEvent::PointerDown(x, y));
  Push(InputEvent::PointerUp(x, y));
}

void ScriptedInput::Collect(std::vector<InputEvent>& out) {
  out.insert(out.end(), std::make_move_iterator(m_pending.begin()), std::make_move_iterator(m_pending.end()));
  m_pending.clear();
}

}  // namespace cv
