/*
 * Measures text in virtual pixels, then draws it from a texture set at the output's pixel scale.
 * Setters that affect the size only mark the label dirty; Prepare does the measuring and fixes the
 * font size and, in the resizing modes, the widget size. Draw uses that font size, so Prepare has
 * to run first for changes to show correctly.
 */
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextCache.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

namespace {
constexpr int kMinShrinkSize = 8;
}

void UILabel::SetText(std::string text) {
  if (text != m_text) {
    m_text = std::move(text);
    m_dirty = true;
  }
}

void UILabel::SetFontSize(int size) {
  m_fontSize = std::max(1, size);
  m_dirty = true;
}

void UILabel::SetBold(bool bold) {
  m_bold = bold;
  m_dirty = true;
}

// Does not mark the label dirty: Draw reads the alignment afresh each time.
void UILabel::SetAlignment(TextAlign align) { m_alignment = align; }

void UILabel::SetOverflow(UILabelOverflow overflow) {
  m_overflow = overflow;
  m_dirty = true;
}

void UILabel::SetLineSpacing(int pixels) {
  m_lineSpacing = pixels;
  m_dirty = true;
}

// Converts virtual sizes to texture pixels, so size 24 at scale 1.5 is set at 36. A wrap width of
// 0 means no wrapping, hence the minimum of 1 in the wrapping modes.
TextStyle UILabel::StyleAt(int fontSize, float pixelScale) const {
  TextStyle style;
  style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
  style.bold = m_bold;
  // Set opaque; the colour's alpha is applied as a tint in Draw.
  style.color = {m_color.r, m_color.g, m_color.b, 255};
  style.wrapWidth = m_overflow == UILabelOverflow::ResizeFreely
                        ? 0
                        : std::max(1, static_cast<int>(std::lround(m_size.x * pixelScale)));
  style.align = m_alignment;
  style.lineSpacing = static_cast<int>(std::lround(static_cast<float>(m_lineSpacing) * pixelScale));
  return style;
}

void UILabel::Prepare(UIDrawContext& ctx) {
  if (!m_dirty && m_measuredFor == m_size) {
    return;
  }
  const auto measure = [&](int fontSize) {
    const SizeI s = ctx.texts.Measure(m_text, StyleAt(fontSize, 1.0f));
    return Vec2{static_cast<float>(s.w), static_cast<float>(s.h)};
  };
  int fontSize = m_fontSize;
  Vec2 printed = m_text.empty() ? Vec2{} : measure(fontSize);
  switch (m_overflow) {
    case UILabelOverflow::ResizeFreely:
      m_size = printed;
      break;
    case UILabelOverflow::ResizeHeight:
      m_size.y = printed.y;
      break;
    case UILabelOverflow::ShrinkContent:
      // Only the height is compared, since the text already wraps at the width.
      if (printed.y > m_size.y && printed.y > 0.0f && fontSize > kMinShrinkSize) {
        // Start from the proportional guess, then step down until it fits.
        fontSize = std::clamp(static_cast<int>(static_cast<float>(fontSize) * std::sqrt(m_size.y / printed.y)),
                              kMinShrinkSize, fontSize);
        printed = measure(fontSize);
        // Stops at kMinShrinkSize even if the text is still too tall; Draw then clips the rest.
        while (printed.y > m_size.y && fontSize > kMinShrinkSize) {
          printed = measure(--fontSize);
        }
      }
      break;
    case UILabelOverflow::ClampContent:
      break;
  }
  m_printed = printed;
  m_printedFontSize = fontSize;
  // Taken after the switch, because the resizing modes change m_size; an earlier copy would differ
  // next time and force another measurement.
  m_measuredFor = m_size;
  m_dirty = false;
}

void UILabel::Draw(UIDrawContext& ctx, const UIPlacement& at) const {
  const Texture* texture = ctx.texts.Get(m_text, StyleAt(m_printedFontSize, ctx.pixelScale));
  if (texture == nullptr) {
    return;
  }
  const ScreenQuad quad = PlaceOnScreen(at.toScreen, LocalBounds());
  // Text is set at the root's scale; node scales (window effects) stretch the texture.
  const Vec2 scale = at.toScreen.ScaleFactors();
  // The texture already includes pixelScale, so it is divided out again. With pixelScale 1.5 and a
  // node scale of 2, toScreen scales by 3 and the texture is stretched by 2.
  const float w = static_cast<float>(texture->Width()) * scale.x / ctx.pixelScale;
  const float h = static_cast<float>(texture->Height()) * scale.y / ctx.pixelScale;
  float x = quad.dst.x;
  if (m_alignment == TextAlign::Center) {
    x += (quad.dst.w - w) * 0.5f;
  } else if (m_alignment == TextAlign::Right) {
    x += quad.dst.w - w;
  }
  // Pivot y 1 puts the block at the top, 0.5 in the middle and 0 at the bottom: a 40 high block in
  // a 100 high box moves down 0, 30 or 60.
  const float y = quad.dst.y + (quad.dst.h - h) * (1.0f - m_pivot.y);
  DrawOptions options;
  options.tint = {255, 255, 255, m_color.a};
  options.tint = options.tint.WithAlpha(at.alpha);
  options.rotation = quad.rotation;
  // Relative to the text's own corner, so that it turns about the widget's centre even when
  // aligned to one side.
  options.centre = Vec2{quad.dst.x + quad.dst.w * 0.5f - x, quad.dst.y + quad.dst.h * 0.5f - y};
  const bool clip = m_overflow == UILabelOverflow::ClampContent || m_overflow == UILabelOverflow::ShrinkContent;
  if (clip) {
    ctx.renderer.PushClip(quad.dst);
  }
  ctx.renderer.DrawTexture(*texture, {}, {x, y, w, h}, options);
  if (clip) {
    ctx.renderer.PopClip();
  }
}

void UILabel::Bind(LayoutBinder& b) {
  UIWidget::Bind(b);
  b.Value("text", m_text);
  b.Value("fontSize", m_fontSize);
  m_fontSize = std::max(1, m_fontSize);
  b.Value("bold", m_bold);
  b.Enum("alignment", m_alignment,
         {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
  b.Enum("overflow", m_overflow,
         {{"shrink", UILabelOverflow::ShrinkContent},
          {"clamp", UILabelOverflow::ClampContent},
          {"resizeFreely", UILabelOverflow::ResizeFreely},
          {"resizeHeight", UILabelOverflow::ResizeHeight}});
  b.Value("lineSpacing", m_lineSpacing);
  // The binder writes the fields directly, past the setters that would mark them dirty.
  m_dirty = true;
}

}  // namespace cv
