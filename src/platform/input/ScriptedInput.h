// Input for tests and bots: pushed events come out, in order, at the next Poll.
#pragma once

#include <utility>
#include <vector>

#include "platform/input/InputSource.h"

namespace cv {

class ScriptedInput final : public InputSource {
 public:
  ScriptedInput() = default;

  void Push(InputEvent event) { m_pending.push_back(std::move(event)); }
  // A tap: down then up at the same place, in the same poll.
  void PushTap(float x, float y);

  void StartTextInput(int, int, int, int) override { m_textInput = true; }
  void StopTextInput() override { m_textInput = false; }
  bool IsTextInputActive() const override { return m_textInput; }

 private:
  void Collect(std::vector<InputEvent>& out) override;

  std::vector<InputEvent> m_pending;
  bool m_textInput = false;
};

}  // namespace cv
