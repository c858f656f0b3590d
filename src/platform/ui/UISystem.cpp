/*
 * Routes a scene's input events to widgets and draws its UI cameras, through two callbacks
 * installed on the scene. HandleInput polls once per call, feeds the keyboard first, then handles
 * events in order, sending pointer events to HandlePointer and text to the focused input. A press
 * records its node, scroll view and camera in UIPointerState, and later moves and the release act
 * on that record, not on what is then under the pointer. Objects remembered between events are
 * paired with weak life tokens, because scene code may destroy them in between.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace cv {

// The one pointer the UI follows (the mouse, or the first finger) between press and release.
struct UIPointerState {
  bool down = false;
  bool dragging = false;
  Vec2 downWorld;
  Node* pressed = nullptr;
  // Expires with the node, after which the raw pointer beside it must not be used; the accessors
  // below return nullptr then.
  std::weak_ptr<char> pressedLife;
  UIScrollView* scroll = nullptr;
  std::weak_ptr<char> scrollLife;
  UICamera* camera = nullptr;
  std::weak_ptr<char> cameraLife;

  Node* Pressed() const { return pressedLife.expired() ? nullptr : pressed; }
  UIScrollView* Scroll() const { return scrollLife.expired() ? nullptr : scroll; }
  UICamera* Camera() const { return cameraLife.expired() ? nullptr : camera; }
};

namespace {

// Lets Of find the system for a scene. Entries are added by the constructor and removed by the
// destructor.
std::vector<std::pair<const Scene*, UISystem*>>& Systems() {
  static std::vector<std::pair<const Scene*, UISystem*>> systems;
  return systems;
}

// The enabled pointer handlers of a node; those a click changes come first.
std::vector<UIPointerHandler*> HandlersOf(const Node& node) {
  std::vector<UIPointerHandler*> handlers;
  for (const auto& c : node.Components()) {
    if (c->IsEnabled()) {
      if (auto* h = dynamic_cast<UIPointerHandler*>(c.get())) {
        handlers.push_back(h);
      }
    }
  }
  // Stable, so handlers keep their component order within both groups. Handlers called later in a
  // click can then read the state the earlier ones changed.
  std::stable_partition(handlers.begin(), handlers.end(),
                        [](const UIPointerHandler* h) { return h->ChangesStateOnClick(); });
  return handlers;
}

}  // namespace

UISystem::UISystem(Scene& scene, UIServices services)
    : m_scene(scene), m_services(services), m_pointer(std::make_unique<UIPointerState>()) {
  Systems().emplace_back(&scene, this);
  scene.SetInputPhase([this] { HandleInput(); });
  scene.SetDrawPhase([this] { Draw(); });
}

UISystem::~UISystem() {
  // The installed callbacks capture `this`, so they are replaced with empty ones before the object
  // goes.
  m_scene.SetInputPhase({});
  m_scene.SetDrawPhase({});
  std::erase_if(Systems(), [this](const auto& entry) { return entry.second == this; });
}

UISystem* UISystem::Of(const Scene* scene) {
  for (const auto& [s, system] : Systems()) {
    if (s == scene) {
      return system;
    }
  }
  return nullptr;
}

bool UISystem::QuitRequested() const { return m_services.input.QuitRequested(); }

std::vector<UICamera*> UISystem::Cameras() const {
  std::vector<UICamera*> cameras = m_scene.Root().GetComponentsInChildren<UICamera>(false);
  std::erase_if(cameras, [](const UICamera* c) { return !c->IsEnabled(); });
  return cameras;
}

UICamera* UISystem::MainCamera() const {
  const std::vector<UICamera*> cameras = Cameras();
  return cameras.empty() ? nullptr : cameras.front();
}

UIInput* UISystem::Focus() const { return m_focusLife.expired() ? nullptr : m_focus; }

void UISystem::SetFocus(UIInput* input) {
  UIInput* current = Focus();
  // Refocusing the same input must not restart text input.
  if (current == input) {
    return;
  }
  if (current != nullptr) {
    current->SetFocused(false);
  }
  m_focus = input;
  // The token is the node's, not the component's.
  m_focusLife = input != nullptr ? input->GetNode().LifeToken() : std::weak_ptr<char>{};
  if (input == nullptr) {
    m_services.input.StopTextInput();
    return;
  }
  input->SetFocused(true);
  // Tell the IME where the text is, so its candidate list does not cover it.
  RectI area{0, 0, 1, 1};
  const UIWidget* widget = input->GetComponent<UIWidget>();
  const UICamera* camera = input->GetNode().GetComponentInParent<UICamera>();
  if (widget != nullptr && camera != nullptr) {
    const UIBounds b = widget->LocalBounds();
    const Affine2D world = input->GetNode().WorldTransform();
    // Opposite corners are converted separately and then ordered with min and abs, since the
    // screen's y axis may run the other way. Without a widget or camera the 1 by 1 area at the
    // origin is used.
    const Vec2 a = camera->WorldToScreen(world.Apply(b.min));
    const Vec2 c = camera->WorldToScreen(world.Apply(b.max));
    area = {static_cast<int>(std::min(a.x, c.x)), static_cast<int>(std::min(a.y, c.y)),
            static_cast<int>(std::abs(c.x - a.x)), static_cast<int>(std::abs(c.y - a.y))};
  }
  m_services.input.StartTextInput(area.x, area.y, area.w, area.h);
}

// Handles two cases: an input that is alive but inactive or about to be destroyed is unfocused
// normally, while one already gone is just forgotten, since SetFocus would see no current focus
// and return without stopping text input.
void UISystem::EndFocusIfGone() {
  UIInput* focus = Focus();
  if (focus != nullptr && (!focus->IsActiveAndEnabled() || focus->GetNode().IsDestroyPending())) {
    SetFocus(nullptr);
  } else if (focus == nullptr && m_focus != nullptr) {
    m_focus = nullptr;
    m_services.input.StopTextInput();
  }
}

void UISystem::HandleInput() {
  const std::vector<InputEvent>& events = m_services.input.Poll();
  m_keyboard.BeginFrame(m_services.input, events);
  EndFocusIfGone();
  for (const InputEvent& event : events) {
    switch (event.type) {
      case InputEventType::PointerDown:
      case InputEventType::PointerMove:
      case InputEventType::PointerUp:
        // Further fingers are ignored.
        if (event.pointer == 0) {
          HandlePointer(event);
        }
        break;
      case InputEventType::TextInput:
        if (UIInput* focus = Focus()) focus->Insert(event.text);
        break;
      case InputEventType::TextEditing:
        if (UIInput* focus = Focus()) focus->SetComposition(event.text);
        break;
      case InputEventType::KeyDown:
        if (UIInput* focus = Focus()) {
          if (event.key == Key::Backspace) {
            focus->Backspace();
          } else if (event.key == Key::Enter && !event.repeat) {
            focus->Submit();
          } else if (event.key == Key::Escape) {
            SetFocus(nullptr);
          }
        }
        break;
      case InputEventType::FocusLost:
        m_scene.SendApplicationPause(true);
        break;
      case InputEventType::FocusGained:
        m_scene.SendApplicationPause(false);
        break;
      case InputEventType::RenderReset:
        m_services.sprites.Clear();
        m_services.texts.Clear();
        break;
      case InputEventType::WindowResized:  // roots map onto the output size every frame
      case InputEventType::KeyUp:
      case InputEventType::Quit:
        break;
    }
    // Repeated after each event, because its handlers may have disabled or destroyed the focused
    // input before the next one is processed.
    EndFocusIfGone();
  }
}

void UISystem::HandlePointer(const InputEvent& event) {
  UIPointerState& p = *m_pointer;
  const Vec2 screen{event.x, event.y};
  if (event.type == InputEventType::PointerDown) {
    // A new press discards whatever remained of the previous one.
    p = UIPointerState{};
    p.down = true;
    const std::vector<UICamera*> cameras = Cameras();
    if (cameras.empty()) {
      return;
    }
    // Roots later in scene order draw on top: they are asked first.
    UIHit hit;
    // Stops at the first hit, leaving p.camera on the camera that was hit. With no hit it ends on
    // the first camera in scene order, which then supplies the world position.
    for (auto it = cameras.rbegin(); it != cameras.rend() && hit.node == nullptr; ++it) {
      (*it)->SetLastTouchPosition(screen);
      hit = (*it)->Raycast(screen);
      p.camera = *it;
    }
    p.cameraLife = p.camera->GetNode().LifeToken();
    const UIPointer pointer{screen, p.camera->ScreenToWorld(screen)};
    p.downWorld = pointer.world;
    if (hit.node == nullptr) {
      SetFocus(nullptr);
      return;
    }
    p.pressed = hit.node;
    p.pressedLife = hit.node->LifeToken();
    // A scroll area reported by the raycast takes precedence over the nearest scroll view above
    // the hit node.
    UIScrollView* scroll = hit.scrollArea != nullptr ? hit.scrollArea : hit.node->GetComponentInParent<UIScrollView>();
    if (scroll != nullptr && scroll->IsEnabled()) {
      p.scroll = scroll;
      p.scrollLife = scroll->GetNode().LifeToken();
    }
    UIInput* input = hit.node->GetComponent<UIInput>();
    // Pressing anything other than an enabled input takes the focus away from the current one.
    SetFocus(input != nullptr && input->IsEnabled() ? input : nullptr);
    for (UIPointerHandler* h : HandlersOf(*hit.node)) {
      h->OnPress(true, pointer);
    }
    return;
  }

  UICamera* camera = p.Camera();
  if (!p.down || camera == nullptr) {
    return;  // hover, or a release after the press was lost
  }
  camera->SetLastTouchPosition(screen);
  const UIPointer pointer{screen, camera->ScreenToWorld(screen)};
  Node* pressed = p.Pressed();
  if (event.type == InputEventType::PointerMove) {
    if (pressed != nullptr) {
      for (UIPointerHandler* h : HandlersOf(*pressed)) {
        // The first handler that takes drags consumes the move, so a slider inside a scroll view
        // moves its own value and the view stays still.
        if (h->TakesDrags()) {
          h->OnDrag(pointer);
          return;
        }
      }
    }
    UIScrollView* scroll = p.Scroll();
    if (scroll == nullptr) {
      return;
    }
    if (!p.dragging) {
      const Vec2 moved = pointer.world - p.downWorld;
      // Compares squares to avoid a root: a move of (6, 8) gives 100, exactly the threshold, and
      // is not a drag yet; (8, 8) gives 128 and is.
      if (moved.x * moved.x + moved.y * moved.y <= kDragThreshold * kDragThreshold) {
        return;
      }
      // A drag, not a click: the pressed widget lets go.
      p.dragging = true;
      if (pressed != nullptr) {
        for (UIPointerHandler* h : HandlersOf(*pressed)) {
          h->OnPress(false, pointer);
        }
      }
      // Starts from the press point, so the Drag below also covers the distance spent reaching the
      // threshold.
      scroll->BeginDrag(p.downWorld);
    }
    scroll->Drag(pointer.world);
    return;
  }

  // Release.
  const bool dragged = p.dragging;
  // Must be read before the state is reset on the next line, since `p` refers to that same state.
  UIScrollView* scroll = p.Scroll();
  *m_pointer = UIPointerState{};
  // The pressed handlers were already released when the drag began, and a drag must not end in a
  // click.
  if (dragged) {
    if (scroll != nullptr) {
      scroll->EndDrag();
    }
    return;
  }
  if (pressed == nullptr) {
    return;
  }
  for (UIPointerHandler* h : HandlersOf(*pressed)) {
    h->OnPress(false, pointer);
  }
  // A click needs the release to land on the pressed node, still active after its handlers ran;
  // releasing elsewhere cancels it.
  if (camera->Raycast(screen).node == pressed && pressed->ActiveInHierarchy()) {
    // Collected again, because OnPress may have enabled or disabled handlers.
    for (UIPointerHandler* h : HandlersOf(*pressed)) {
      h->OnClick();
    }
  }
}

// Draws cameras in scene order, so later ones cover earlier ones; HandlePointer asks them in
// reverse to match. The frame is left open: the caller has to end it, as Draw does.
void UISystem::DrawFrame(Renderer& renderer, SpriteCache& sprites, TextCache& texts) const {
  renderer.BeginFrame(m_clearColor);
  UIDrawContext ctx{renderer, sprites, texts, 1.0f};
  const SizeI output = renderer.OutputSize();
  for (const UICamera* camera : Cameras()) {
    DrawUI(*camera, ctx, output);
  }
}

void UISystem::Draw() {
  DrawFrame(m_services.renderer, m_services.sprites, m_services.texts);
  m_services.renderer.EndFrame();
  m_services.texts.EndFrame();
}

}  // namespace cv
