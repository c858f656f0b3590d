/*
 * Implements the part of drawing that back ends share: public calls skip invisible work, count
 * draw calls and keep the clip stacks, then pass on to the Do... hooks. The screen and the
 * off-screen targets have separate clip stacks, and m_target decides which one is in use. After a
 * change of target or stack, ApplyClip must run so that the back end's clip matches.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace cv {

namespace {

RectI ToPixels(const RectF& rect) {
  const auto left = static_cast<int>(std::lround(rect.x));
  const auto top = static_cast<int>(std::lround(rect.y));
  const auto right = static_cast<int>(std::lround(rect.Right()));
  const auto bottom = static_cast<int>(std::lround(rect.Bottom()));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Splits a length into start inset, middle and end inset, shrinking the insets when they do not fit.
struct Span3 {
  float a;
  float b;
};

Span3 FitInsets(float start, float end, float length) {
  const float total = start + end;
  // The second test avoids dividing by zero. Otherwise insets of 30 and 10 in a length of 20 are
  // scaled by 0.5 to 15 and 5.
  if (total <= length || total <= 0.0f) {
    return {start, end};
  }
  const float scale = length / total;
  return {start * scale, end * scale};
}

}  // namespace

void Renderer::BeginFrame(Color clear) {
  // Must come first: it makes the screen's stack the active one, so the ApplyClip below sends the
  // emptied stack.
  SetTarget(nullptr);
  m_screenClips.clear();
  ApplyClip();
  DoClear(clear);
}

void Renderer::EndFrame() {
  if (m_target != nullptr) {
    SetTarget(nullptr);
  }
  DoPresent();
}

void Renderer::Clear(Color color) { DoClear(color); }

void Renderer::DrawTexture(const Texture& texture, const RectF& src, const RectF& dst, const DrawOptions& options) {
  if (dst.Empty() || options.tint.a == 0 || ClippedAway()) {
    return;
  }
  const RectF source =
      src.Empty() ? RectF{0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())} : src;
  ++m_drawCalls;
  DoDrawTexture(texture, source, dst, options);
}

void Renderer::DrawNineSlice(const Texture& texture, const Border& border, const RectF& dst, Color tint) {
  const auto width = static_cast<float>(texture.Width());
  const auto height = static_cast<float>(texture.Height());
  DrawOptions options;
  options.tint = tint;
  if (border.IsZero()) {
    DrawTexture(texture, {}, dst, options);
    return;
  }
  const Span3 dx = FitInsets(border.left, border.right, dst.w);
  const Span3 dy = FitInsets(border.top, border.bottom, dst.h);
  // Source cuts use the unscaled border, so a corner that does not fit is shrunk, not cropped. For
  // dst.x 10, dst.w 100 and insets of 20, dstX is 10, 30, 90, 110.
  const float srcX[4] = {0.0f, border.left, width - border.right, width};
  const float srcY[4] = {0.0f, border.top, height - border.bottom, height};
  const float dstX[4] = {dst.x, dst.x + dx.a, dst.Right() - dx.b, dst.Right()};
  const float dstY[4] = {dst.y, dst.y + dy.a, dst.Bottom() - dy.b, dst.Bottom()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const RectF source{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const RectF target{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      // DrawTexture takes an empty source to mean the whole texture, so a piece with no width or
      // height, such as the left column when border.left is 0, must be skipped here.
      if (!source.Empty()) {
        DrawTexture(texture, source, target, options);
      }
    }
  }
}

void Renderer::FillRect(const RectF& rect, Color color) {
  if (rect.Empty() || color.a == 0 || ClippedAway()) {
    return;
  }
  ++m_drawCalls;
  DoFillRect(rect, color);
}

void Renderer::PushClip(const RectF& rect) {
  auto& clips = Clips();
  // Each entry already holds the overlap with those below it, so the top alone is the effective
  // clip and popping restores the previous one.
  clips.push_back(clips.empty() ? rect : clips.back().Intersect(rect));
  ApplyClip();
}

void Renderer::PopClip() {
  auto& clips = Clips();
  if (clips.empty()) {
    Log::Warn("Renderer: PopClip without a matching PushClip");
    return;
  }
  clips.pop_back();
  ApplyClip();
}

std::optional<RectF> Renderer::CurrentClip() const {
  const auto& clips = Clips();
  if (clips.empty()) {
    return std::nullopt;
  }
  return clips.back();
}

void Renderer::SetTarget(Texture* target) {
  if (target != nullptr && !target->IsTarget()) {
    Log::Error("Renderer: SetTarget needs a texture made by CreateTarget");
    // A rejected texture leaves the current target and its clips unchanged.
    return;
  }
  if (target != nullptr) {
    // All off-screen targets share this one stack, so switching from one to another, or setting
    // the same one again, discards its clips.
    m_targetClips.clear();
  }
  // Assigned before ApplyClip, which picks the stack by m_target. The pointer is not owned, and
  // TargetSize reads through it, so the texture must live as long as it is the target.
  m_target = target;
  DoSetTarget(target);
  ApplyClip();
}

Image Renderer::ReadPixels() {
  const SizeI size = TargetSize();
  return ReadPixels(RectI{0, 0, size.w, size.h});
}

Image Renderer::ReadPixels(const RectI& area) {
  const SizeI size = TargetSize();
  const int left = std::clamp(area.x, 0, size.w);
  const int top = std::clamp(area.y, 0, size.h);
  // Using left as the lower bound turns a negative width into an empty area. In a target 100 wide,
  // x -10 with w 30 gives left 0 and right 20, so 20 columns are read.
  const int right = std::clamp(area.x + area.w, left, size.w);
  const int bottom = std::clamp(area.y + area.h, top, size.h);
  if (right == left || bottom == top) {
    return Image{};
  }
  return DoReadPixels({left, top, right - left, bottom - top});
}

SizeI Renderer::TargetSize() const {
  if (m_target != nullptr) {
    return {m_target->Width(), m_target->Height()};
  }
  return OutputSize();
}

void Renderer::ApplyClip() {
  const auto clip = CurrentClip();
  if (!clip) {
    DoSetClip(std::nullopt);
    return;
  }
  DoSetClip(ToPixels(*clip));
}

bool Renderer::ClippedAway() const {
  const auto clip = CurrentClip();
  if (!clip) {
    return false;
  }
  // Tests the same rounded rectangle that ApplyClip sends, so a clip that rounds to no pixels also
  // stops drawing. An empty clip hides everything, whereas no clip hides nothing.
  const RectI pixels = ToPixels(*clip);
  return pixels.w <= 0 || pixels.h <= 0;
}

}  // namespace cv
