// A text widget. The text is set in its rectangle: lines aligned left, centred or right, the block
// placed vertically by the pivot (top, middle or bottom). "[rrggbb]...[-]" colours runs; callers
// format numbers with cv::Format.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/UIWidget.h"

namespace cv {

enum class UILabelOverflow : std::uint8_t {
  ShrinkContent,  // wrap at the width; a smaller font until the text fits the rectangle
  ClampContent,   // wrap at the width; what does not fit is cut off
  ResizeFreely,   // no wrapping; the rectangle takes the size of the text
  ResizeHeight,   // wrap at the width; the height follows the text
};

class UILabel : public UIWidget {
 public:
  UILabel() = default;

  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  bool Bold() const { return m_bold; }
  void SetBold(bool bold);
  TextAlign Alignment() const { return m_alignment; }
  void SetAlignment(TextAlign align);
  UILabelOverflow Overflow() const { return m_overflow; }
  void SetOverflow(UILabelOverflow overflow);
  int LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(int pixels);

  // Size of the set text in virtual pixels, as of the last frame that drew or measured it.
  Vec2 PrintedSize() const { return m_printed; }
  // The font size actually used (smaller than FontSize when ShrinkContent had to shrink).
  int PrintedFontSize() const { return m_printedFontSize; }

  void Prepare(UIDrawContext& ctx) override;
  void Draw(UIDrawContext& ctx, const UIPlacement& at) const override;

  void Bind(LayoutBinder& b);

 private:
  TextStyle StyleAt(int fontSize, float pixelScale) const;

  std::string m_text;
  int m_fontSize = 24;
  bool m_bold = false;
  TextAlign m_alignment = TextAlign::Left;
  UILabelOverflow m_overflow = UILabelOverflow::ShrinkContent;
  int m_lineSpacing = 0;

  bool m_dirty = true;
  Vec2 m_measuredFor;  // widget size the last measurement used
  Vec2 m_printed;
  int m_printedFontSize = 24;
};

}  // namespace cv
