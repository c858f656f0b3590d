// The drawing interface every back end implements (SDL window, software off-screen, null).
// Works in output pixels of the current target: origin top left, y down. The UI layer maps its
// virtual, y-up world onto this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace cv {

enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Insets of a 9-slice, in texture pixels.
struct Border {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  bool IsZero() const { return left == 0.0f && right == 0.0f && top == 0.0f && bottom == 0.0f; }
  friend bool operator==(const Border&, const Border&) = default;
};

struct DrawOptions {
  Color tint = kWhite;         // multiplies the texture's colour and alpha
  float rotation = 0.0f;       // degrees, clockwise on screen (y down)
  std::optional<Vec2> centre;  // pivot of the rotation, relative to dst's top left; default: dst centre
  Flip flip = Flip::None;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Size of the screen (window drawable or off-screen surface) in pixels.
  virtual SizeI OutputSize() const = 0;
  // False for the null back end: it keeps sizes only, so callers may skip producing pixels.
  virtual bool DrawsPixels() const { return true; }

  // Starts a frame on the screen: target reset to the screen, clip stack emptied, cleared.
  void BeginFrame(Color clear);
  // Presents the frame (window back end); nothing for off-screen back ends.
  void EndFrame();
  // Clears the current target, ignoring the clip.
  void Clear(Color color);

  // src in texture pixels (empty rect = the whole texture), dst in output pixels.
  void DrawTexture(const Texture& texture, const RectF& src, const RectF& dst, const DrawOptions& options = {});
  // Corners keep their size, edges stretch along one axis, the centre along both; a border wider
  // than dst is scaled down to fit. Up to nine draw calls.
  void DrawNineSlice(const Texture& texture, const Border& border, const RectF& dst, Color tint = kWhite);
  void FillRect(const RectF& rect, Color color);

  // Clip rectangles in output pixels; each push is intersected with the one below it.
  void PushClip(const RectF& rect);
  void PopClip();
  std::optional<RectF> CurrentClip() const;

  // Off-screen targets: draw into one after SetTarget(target), then use it as a texture.
  virtual std::unique_ptr<Texture> CreateTarget(int width, int height) = 0;
  // nullptr draws to the screen again. A target starts with an empty clip stack; the screen's clip
  // stack is kept while a target is set and comes back with SetTarget(nullptr).
  void SetTarget(Texture* target);
  Texture* CurrentTarget() const { return m_target; }

  // Upload; nullptr (logged) when the back end cannot make it.
  virtual std::unique_ptr<Texture> CreateTexture(const Image& image) = 0;
  // Pixels of the current target as RGBA8; the whole target, or an area of it (clamped).
  Image ReadPixels();
  Image ReadPixels(const RectI& area);

  // Draw calls sent to the back end since the last reset (textures, fills; 9-slices count pieces).
  int DrawCalls() const { return m_drawCalls; }
  void ResetDrawCalls() { m_drawCalls = 0; }

 protected:
  Renderer() = default;

  // Size of the current target (the screen or a render target).
  SizeI TargetSize() const;

  virtual void DoPresent() {}
  virtual void DoClear(Color color) = 0;
  virtual void DoDrawTexture(const Texture& texture, const RectF& src, const RectF& dst,
                             const DrawOptions& options) = 0;
  virtual void DoFillRect(const RectF& rect, Color color) = 0;
  // nullopt: no clipping. The rect is already intersected and rounded to pixels.
  virtual void DoSetClip(const std::optional<RectI>& clip) = 0;
  virtual void DoSetTarget(Texture* target) = 0;
  // The area lies inside the current target and is not empty.
  virtual Image DoReadPixels(const RectI& area) = 0;

 private:
  std::vector<RectF>& Clips() { return m_target != nullptr ? m_targetClips : m_screenClips; }
  const std::vector<RectF>& Clips() const { return m_target != nullptr ? m_targetClips : m_screenClips; }
  void ApplyClip();
  bool ClippedAway() const;

  Texture* m_target = nullptr;
  std::vector<RectF> m_screenClips;
  std::vector<RectF> m_targetClips;
  int m_drawCalls = 0;
};

}  // namespace cv
