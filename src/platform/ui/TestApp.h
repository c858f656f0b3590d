// A whole UI scene for tests and scripted runs: layouts loaded under the UI root, the null renderer
// (sprite and text sizes still known) or the software one, a manual clock, seeded random numbers,
// scripted input and silent audio. Clicks are real pointer presses at a widget's centre, so hit
// testing decides who gets them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"
#include "platform/engine/Vec.h"
#include "platform/input/Key.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "platform/ui/UIHost.h"

namespace cv {

class ManualFrameDriver;
class Renderer;
class ScriptedInput;
class SilentAudio;
class UIWidget;

struct TestAppOptions {
  std::filesystem::path contentRoot = std::filesystem::path(CORVINELLE_SOURCE_DIR) / "content";
  std::uint64_t seed = 1;
  SizeI outputSize{720, 1280};
  bool softwareRenderer = false;  // draw pixels on every frame (slower); screenshots work either way
};

class TestApp {
 public:
  explicit TestApp(TestAppOptions options = {});
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  // Loads a layout under the UI root (or `parent`); nullptr on failure (see LastErrors()).
  Node* Load(std::string_view layout, Node* parent = nullptr);
  const std::vector<LayoutError>& LastErrors() const { return m_host->LastErrors(); }

  void StepFrames(int frames = 1);
  void StepSeconds(double seconds);

  // Nodes by path below the scene root ("UI Root (2D)/Gallery/Ok") or by widget id (first in scene
  // order).
  Node* Find(std::string_view path);
  Node* FindById(int id);

  // A press and release at the widget's centre, then one frame. False when the node is missing,
  // has no widget or is not visible.
  bool Click(std::string_view path);
  bool Click(int widgetId);
  bool Click(Node& node);
  // Presses at the widget's centre, moves by `delta` (world units) over `steps` frames, releases.
  bool Drag(std::string_view path, Vec2 delta, int steps = 5);
  // A press and release at a point of the output, then one frame.
  void Tap(Vec2 screen);

  // Committed text to the focused input, then one frame; IME composition likewise.
  void Type(std::string text);
  void Compose(std::string text);
  void PressKey(Key key);            // down and up, then one frame
  void HoldKey(Key key, bool down);  // then one frame
  void SetFocus(bool focused);       // window focus gained or lost, then one frame
  void Resize(SizeI output);         // window resized, then one frame

  // The text of the label on the node (or below it); empty when there is none.
  std::string LabelText(std::string_view path);
  std::string LabelText(int widgetId);
  // Active in the hierarchy and of an opacity above 0.
  bool IsVisible(std::string_view path);
  bool IsVisible(int widgetId);
  static bool IsVisible(const Node* node);

  // The current scene drawn by the software renderer into a 720 x 1280 picture (or the output size).
  Image Screenshot();
  bool SaveScreenshot(const std::filesystem::path& file);

  // The centre of a node's widget on the output (pixels); nullopt without a widget.
  std::optional<Vec2> ScreenCenter(const Node& node);

  UIHost& Host() { return *m_host; }
  Scene& GetScene() { return m_host->GetScene(); }
  ManualClock& Clock() { return m_clock; }
  ScriptedInput& Input() { return *m_input; }
  SilentAudio& Audio() { return *m_audio; }
  Renderer& GetRenderer() { return *m_renderer; }
  Node& RootNode() { return m_host->RootNode(); }

 private:
  struct Shot;

  TestAppOptions m_options;
  ManualClock m_clock;
  std::unique_ptr<Renderer> m_renderer;
  std::unique_ptr<ScriptedInput> m_input;
  std::unique_ptr<SilentAudio> m_audio;
  std::unique_ptr<UIHost> m_host;
  std::unique_ptr<ManualFrameDriver> m_driver;
  std::unique_ptr<Shot> m_shot;  // software renderer for screenshots when the main one draws nothing
};

}  // namespace cv
