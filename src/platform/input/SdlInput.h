// Input from SDL's event queue: mouse and touch as pointers in output pixels, keys, text and IME
// composition, window resize, focus and quit. Initialises SDL's event subsystem itself; text input
// stays off until StartTextInput (SDL would otherwise start it with the video subsystem).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/input/InputSource.h"

namespace cv {

class SdlInput final : public InputSource {
 public:
  // nullptr (logged) if SDL's events cannot be initialised.
  static std::unique_ptr<SdlInput> Create();
  ~SdlInput() override;

  void StartTextInput(int x, int y, int width, int height) override;
  void StopTextInput() override;
  bool IsTextInputActive() const override;

  class Token {  // only Create can make one
    Token() = default;
    friend class SdlInput;
  };
  explicit SdlInput(Token) {}

 private:
  void Collect(std::vector<InputEvent>& out) override;
  int PointerFor(std::int64_t finger, bool allocate);

  std::vector<std::int64_t> m_fingers;  // SDL finger id per pointer number; -1 when free
  bool m_textActive = false;
  bool m_focused = true;
};

}  // namespace cv
