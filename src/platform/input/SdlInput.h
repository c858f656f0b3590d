// Input from SDL's event queue: mouse and touch as pointers in output pixels, keys, text and IME
// composition, window resize, focus and quit. Initialises SDL's event subsystem itself.
#pragma once

#include <memory>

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
};

}  // namespace cv
