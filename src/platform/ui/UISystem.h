// Runs the UI of a scene: in the scene's input phase it hands pointer events to the widgets under
// them (by the drawing order), text to the focused input, keys to the Keyboard, focus changes to
// OnApplicationPause; in the draw phase it draws every UI root's camera on the renderer.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/ui/Keyboard.h"

namespace cv {

class AudioDevice;
class InputSource;
class Node;
class Renderer;
class Scene;
class SpriteCache;
class TextCache;
class UICamera;
class UIInput;
struct UIPointerState;

// The devices the UI works with; owned by the application, which outlives the UISystem.
struct UIServices {
  Renderer& renderer;
  SpriteCache& sprites;
  TextCache& texts;
  InputSource& input;
  AudioDevice& audio;
};

class UISystem {
 public:
  // A drag begins once the pointer has moved this far from where it was pressed (virtual pixels).
  static constexpr float kDragThreshold = 10.0f;

  // Installs the input and draw phases on the scene.
  UISystem(Scene& scene, UIServices services);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // The UI system running a scene, or nullptr.
  static UISystem* Of(const Scene* scene);

  Scene& GetScene() const { return m_scene; }
  const UIServices& Services() const { return m_services; }
  const Keyboard& GetKeyboard() const { return m_keyboard; }

  // The input that receives typed text (nullptr: none). Focusing starts the platform's text input.
  UIInput* Focus() const;
  void SetFocus(UIInput* input);

  Color ClearColor() const { return m_clearColor; }
  void SetClearColor(Color color) { m_clearColor = color; }
  bool QuitRequested() const;

  // The frame phases (the scene calls them).
  void HandleInput();
  void Draw();
  // Clears the renderer's screen and draws every UI camera on it with these caches (Draw uses the
  // services'; screenshots use a renderer of their own).
  void DrawFrame(Renderer& renderer, SpriteCache& sprites, TextCache& texts) const;

  // The first active UI camera in scene order (nullptr if none).
  UICamera* MainCamera() const;

 private:
  void HandlePointer(const InputEvent& event);
  void EndFocusIfGone();
  std::vector<UICamera*> Cameras() const;

  Scene& m_scene;
  UIServices m_services;
  Keyboard m_keyboard;
  Color m_clearColor{0, 0, 0, 255};
  std::unique_ptr<UIPointerState> m_pointer;
  UIInput* m_focus = nullptr;
  std::weak_ptr<char> m_focusLife;
};

}  // namespace cv
