/*
 * Runs a complete UI host under manual control, with scripted input, silent audio and frames that
 * advance only on request. The input helpers push events and then step at least one frame, so a
 * caller can look at the result as soon as they return. Nodes are found by path or widget id, and
 * pointer positions come from the widget's centre seen through its camera. Screenshots come from
 * the main renderer if it draws pixels, or else from a second one made on demand.
 */
#include "platform/ui/TestApp.h"

#include "platform/audio/SilentAudio.h"
#include "platform/base/Log.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Scene.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/ImageFile.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/WidgetID.h"

namespace cv {

// A software renderer of its own, for screenshots of a scene run on the null renderer.
struct TestApp::Shot {
  // Declared first so that it is destroyed last: both caches are built on this renderer.
  std::unique_ptr<SoftwareRenderer> renderer;
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<TextCache> texts;
};

TestApp::TestApp(TestAppOptions options) : m_options(std::move(options)) {
  if (m_options.softwareRenderer) {
    m_renderer = SoftwareRenderer::Create(m_options.outputSize.w, m_options.outputSize.h);
    if (m_renderer == nullptr) {
      Log::Error("TestApp: no software renderer; drawing nothing");
    }
  }
  // Reached when no software renderer was asked for and also when creating one failed, so the host
  // below has a renderer in either case.
  if (m_renderer == nullptr) {
    m_renderer = std::make_unique<NullRenderer>(m_options.outputSize);
  }
  m_input = std::make_unique<ScriptedInput>();
  m_audio = std::make_unique<SilentAudio>();
  m_host = std::make_unique<UIHost>(*m_renderer, *m_input, *m_audio, m_clock, m_options.contentRoot, m_options.seed);
  m_driver = std::make_unique<ManualFrameDriver>(m_host->GetScene(), m_clock);
}

TestApp::~TestApp() {
  // The driver works on the host's scene and the host on the renderer, input and audio, so they
  // are taken down in that order, whatever the order of the members.
  m_driver.reset();
  m_host.reset();
}

Node* TestApp::Load(std::string_view layout, Node* parent) { return m_host->Load(layout, parent); }

void TestApp::StepFrames(int frames) { m_driver->StepFrames(frames); }

void TestApp::StepSeconds(double seconds) { m_driver->StepSeconds(seconds); }

Node* TestApp::Find(std::string_view path) { return GetScene().Find(path); }

Node* TestApp::FindById(int id) {
  for (const WidgetID* widget : GetScene().Root().GetComponentsInChildren<WidgetID>(true)) {
    // If several widgets share an id, the first one in the returned list is taken.
    if (widget->m_ID == id) {
      return &widget->GetNode();
    }
  }
  return nullptr;
}

std::optional<Vec2> TestApp::ScreenCenter(const Node& node) {
  const UIWidget* widget = node.GetComponent<UIWidget>();
  const UICamera* camera = node.GetComponentInParent<UICamera>();
  if (widget == nullptr || camera == nullptr) {
    return std::nullopt;
  }
  return camera->WorldToScreen(widget->WorldCenter());
}

// The tap goes through the input at the node's centre, not straight to the node. True means that
// the tap was sent; a widget lying on top may be the one that receives it.
bool TestApp::Click(Node& node) {
  const std::optional<Vec2> centre = ScreenCenter(node);
  if (!centre || !IsVisible(&node)) {
    return false;
  }
  Tap(*centre);
  return true;
}

bool TestApp::Click(std::string_view path) {
  Node* node = Find(path);
  return node != nullptr && Click(*node);
}

bool TestApp::Click(int widgetId) {
  Node* node = FindById(widgetId);
  return node != nullptr && Click(*node);
}

bool TestApp::Drag(std::string_view path, Vec2 delta, int steps) {
  Node* node = Find(path);
  const std::optional<Vec2> centre = node != nullptr ? ScreenCenter(*node) : std::nullopt;
  const UICamera* camera = node != nullptr ? node->GetComponentInParent<UICamera>() : nullptr;
  if (!centre || camera == nullptr || steps < 1) {
    return false;
  }
  // The delta is in world units and is added to this fixed start, so screen conversions do not add
  // up errors. A delta of (100, 0) in 4 steps visits offsets 25, 50, 75 and 100. With one frame
  // each for press and release, that takes 6 frames.
  const Vec2 startWorld = camera->ScreenToWorld(*centre);
  m_input->Push(InputEvent::PointerDown(centre->x, centre->y));
  StepFrames(1);
  Vec2 at = *centre;
  for (int i = 1; i <= steps; ++i) {
    at = camera->WorldToScreen(startWorld + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    m_input->Push(InputEvent::PointerMove(at.x, at.y, true));
    StepFrames(1);
  }
  m_input->Push(InputEvent::PointerUp(at.x, at.y));
  StepFrames(1);
  return true;
}

void TestApp::Tap(Vec2 screen) {
  m_input->PushTap(screen.x, screen.y);
  StepFrames(1);
}

void TestApp::Type(std::string text) {
  m_input->Push(InputEvent::Text(std::move(text)));
  StepFrames(1);
}

void TestApp::Compose(std::string text) {
  const auto length = static_cast<int>(text.size());
  m_input->Push(InputEvent::Editing(std::move(text), length, 0));
  StepFrames(1);
}

void TestApp::PressKey(Key key) {
  // Down and up are pushed before the same frame; HoldKey is for a key that must stay down over
  // several frames.
  m_input->Push(InputEvent::KeyDown(key));
  m_input->Push(InputEvent::KeyUp(key));
  StepFrames(1);
}

void TestApp::HoldKey(Key key, bool down) {
  m_input->Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
  StepFrames(1);
}

void TestApp::SetFocus(bool focused) {
  m_input->Push(InputEvent::Simple(focused ? InputEventType::FocusGained : InputEventType::FocusLost));
  StepFrames(1);
}

void TestApp::Resize(SizeI output) {
  // The new size is set before the event is pushed, so the frame that handles the event already
  // sees it.
  if (auto* null = dynamic_cast<NullRenderer*>(m_renderer.get())) {
    null->SetOutputSize(output);
  } else {
    Log::Warn("TestApp: the software renderer keeps its size");
  }
  m_input->Push(InputEvent::Resized(output.w, output.h));
  StepFrames(1);
}

namespace {

std::string LabelTextOf(const Node* node) {
  const UILabel* label = node != nullptr ? node->GetComponentInChildren<UILabel>(true) : nullptr;
  return label != nullptr ? label->Text() : std::string();
}

}  // namespace

std::string TestApp::LabelText(std::string_view path) { return LabelTextOf(Find(path)); }

std::string TestApp::LabelText(int widgetId) { return LabelTextOf(FindById(widgetId)); }

bool TestApp::IsVisible(const Node* node) {
  // Being active is not enough: a node faded to zero alpha or waiting to be destroyed counts as
  // hidden. Its position is not tested, so a node outside the screen can still count as visible.
  return node != nullptr && node->ActiveInHierarchy() && !node->IsDestroyPending() && EffectiveAlpha(*node) > 0.0f;
}

bool TestApp::IsVisible(std::string_view path) { return IsVisible(Find(path)); }

bool TestApp::IsVisible(int widgetId) { return IsVisible(FindById(widgetId)); }

Image TestApp::Screenshot() {
  UISystem& system = m_host->System();
  // Draws the present state without stepping a frame, so taking a screenshot does not advance the
  // clock.
  if (m_renderer->DrawsPixels()) {
    system.DrawFrame(*m_renderer, m_host->Sprites(), m_host->Texts());
    return m_renderer->ReadPixels();
  }
  // Made at the first screenshot and then kept. It has sprite and text caches of its own because
  // those are tied to a renderer, while the fonts are the host's. m_shot is set only once
  // everything exists, so a failed attempt is tried again next time.
  if (m_shot == nullptr) {
    auto shot = std::make_unique<Shot>();
    shot->renderer = SoftwareRenderer::Create(m_options.outputSize.w, m_options.outputSize.h);
    if (shot->renderer == nullptr) {
      Log::Error("TestApp: no software renderer for a screenshot");
      return {};
    }
    shot->sprites = std::make_unique<SpriteCache>(*shot->renderer, m_options.contentRoot);
    shot->texts = std::make_unique<TextCache>(*shot->renderer, m_host->GetFonts());
    m_shot = std::move(shot);
  }
  system.DrawFrame(*m_shot->renderer, *m_shot->sprites, *m_shot->texts);
  Image image = m_shot->renderer->ReadPixels();
  m_shot->texts->EndFrame();
  return image;
}

bool TestApp::SaveScreenshot(const std::filesystem::path& file) {
  const Image image = Screenshot();
  std::string error;
  std::error_code ignored;
  if (file.has_parent_path()) {
    // A failure here is not reported by itself; it shows when the file cannot be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  // An empty image skips SavePng and leaves `error` empty, so the log names the file instead.
  if (image.Empty() || !SavePng(image, file, &error)) {
    Log::Error("TestApp: screenshot not written: " + (error.empty() ? file.string() : error));
    return false;
  }
  return true;
}

}  // namespace cv
