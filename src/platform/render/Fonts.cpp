/*
 * Measures, wraps and draws text through SDL_ttf with a main font and a Thai fallback. Text is
 * parsed into styled characters, split into line ranges, then grouped into runs of one font and
 * colour that are measured and drawn whole. Measure and Render share Lay, and WrapLines uses the
 * same line splitting, so their line breaks agree. Impl owns the opened fonts and a cache of
 * measured sizes; runs borrow font pointers from it and must not outlive it.
 */
#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/TextMarkup.h"

namespace cv {

namespace {

constexpr const char* kMainFamily = "Noto Sans CJK KR";  // Korean first; has Latin, kana and Han too
constexpr int kMaxSize = 512;
constexpr std::size_t kMeasureCacheLimit = 4096;

// Where fonts-noto-cjk and fonts-thai-tlwg put their files (and the Android system folder).
constexpr std::initializer_list<const char*> kMainPaths = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/system/fonts/NotoSansCJK-Regular.ttc",
};
constexpr std::initializer_list<const char*> kMainBoldPaths = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Bold.ttc",
};
constexpr std::initializer_list<const char*> kThaiPaths = {
    "/usr/share/fonts/truetype/tlwg/Loma.ttf",
    "/usr/share/fonts/truetype/tlwg/Garuda.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/system/fonts/NotoSansThai-Regular.ttf",
};
constexpr std::initializer_list<const char*> kThaiBoldPaths = {
    "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf",
    "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
    "/system/fonts/NotoSansThai-Bold.ttf",
};

// Order is preference: the first path found wins. The error_code overload makes a path that cannot
// be checked count as absent instead of throwing; with no match the result is empty.
std::string FirstExisting(std::initializer_list<const char*> paths) {
  std::error_code ignored;
  for (const char* path : paths) {
    if (std::filesystem::exists(path, ignored)) {
      return path;
    }
  }
  return {};
}

// The values index Impl::files and form part of the font cache key, so they must stay 0 and 1.
enum Family { kMain = 0, kThai = 1 };

struct FaceFile {
  std::string path;
  long index = 0;  // face in a collection (.ttc)
};

struct Run {
  TTF_Font* font;
  Color color;
  std::string utf8;
  int width = 0;
};

struct Line {
  std::vector<Run> runs;
  int width = 0;
};

// Width is that of the widest line, ascent the shared distance from a line's top to its baseline,
// and advance the step from one line top to the next.
struct Layout {
  std::vector<Line> lines;
  int width = 0;
  int height = 0;
  int ascent = 0;
  int advance = 0;
};

// Straight-alpha "over" of src (alpha scaled by opacity) onto dst at (left, top).
void Composite(const SDL_Surface& src, std::uint8_t opacity, Image& dst, int left, int top) {
  const auto* pixels = static_cast<const std::uint8_t*>(src.pixels);
  for (int y = 0; y < src.h; ++y) {
    const int dy = top + y;
    if (dy < 0 || dy >= dst.height) {
      continue;
    }
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * src.pitch;
    for (int x = 0; x < src.w; ++x) {
      const int dx = left + x;
      if (dx < 0 || dx >= dst.width) {
        continue;
      }
      const std::uint8_t* s = row + x * 4;
      const unsigned sa = s[3] * opacity / 255u;
      // Nothing to draw, and skipping also keeps outA above zero for the division below.
      if (sa == 0) {
        continue;
      }
      const std::size_t di =
          (static_cast<std::size_t>(dy) * static_cast<std::size_t>(dst.width) + static_cast<std::size_t>(dx)) * 4u;
      std::uint8_t* d = dst.rgba.data() + di;
      const unsigned da = d[3] * (255u - sa) / 255u;
      const unsigned outA = sa + da;
      // Averages the colours by their share of the result's alpha. Over an empty pixel da is 0 and
      // the source colour comes through unchanged; sa 128 over an opaque pixel gives da 127 and
      // outA 255.
      for (int c = 0; c < 3; ++c) {
        d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da) / outA);
      }
      d[3] = static_cast<std::uint8_t>(outA);
    }
  }
}

}  // namespace

struct Fonts::Impl {
  std::array<FaceFile, 4> files;  // [family * 2 + bold]
  // A null entry records a font that could not be opened, so it is not tried again.
  std::unordered_map<int, SdlPtr<TTF_Font>> fonts;
  std::unordered_map<std::string, SizeI> measured;
  bool ttf = false;
  bool loggedOpenFailure = false;

  Impl(std::string mainPath, std::string boldPath, std::string thaiPath, std::string thaiBoldPath) {
    // When this fails the paths stay empty and Font returns null for each request, so texts
    // measure as nothing.
    ttf = TTF_Init() == 0;
    if (!ttf) {
      Log::Error(std::string("Fonts: SDL_ttf cannot start: ") + TTF_GetError());
      return;
    }
    if (mainPath.empty()) {
      Log::Error("Fonts: no Noto Sans CJK font found (package fonts-noto-cjk); texts will be empty");
    }
    if (thaiPath.empty()) {
      Log::Warn("Fonts: no Thai font found (package fonts-thai-tlwg); Thai will show as missing glyphs");
    }
    files[kMain * 2] = {mainPath, FindFace(mainPath)};
    files[kMain * 2 + 1] = {boldPath, FindFace(boldPath)};
    files[kThai * 2] = {thaiPath, 0};
    files[kThai * 2 + 1] = {thaiBoldPath, 0};
  }

  ~Impl() {
    // Fonts must be closed while SDL_ttf still runs; left to member destruction they would go
    // after TTF_Quit.
    fonts.clear();
    if (ttf) {
      TTF_Quit();
    }
  }

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The index of kMainFamily in a collection; 0 for a single font.
  static long FindFace(const std::string& path) {
    if (path.empty()) {
      return 0;
    }
    const SdlPtr<TTF_Font> first(TTF_OpenFontIndex(path.c_str(), 12, 0));
    if (!first) {
      return 0;
    }
    const long faces = TTF_FontFaces(first.get());
    for (long index = 0; index < faces; ++index) {
      const SdlPtr<TTF_Font> face(TTF_OpenFontIndex(path.c_str(), 12, index));
      const char* family = face ? TTF_FontFaceFamilyName(face.get()) : nullptr;
      if (family != nullptr && std::strcmp(family, kMainFamily) == 0) {
        return index;
      }
    }
    Log::Warn(std::string("Fonts: ") + path + " has no face \"" + kMainFamily + "\"; using its first face");
    return 0;
  }

  TTF_Font* Font(Family family, bool bold, int size) {
    if (!ttf) {
      return nullptr;
    }
    size = std::clamp(size, 1, kMaxSize);
    // Packs size, family and weight into one number: size 24, Thai, bold gives (48 + 1) * 2 + 1 =
    // 99. Clamping first makes all sizes above the limit share an entry.
    const int key = (size * 2 + family) * 2 + (bold ? 1 : 0);
    if (const auto found = fonts.find(key); found != fonts.end()) {
      return found->second.get();
    }
    const FaceFile& regular = files[static_cast<std::size_t>(family * 2)];
    const FaceFile& heavy = files[static_cast<std::size_t>(family * 2 + 1)];
    const bool synthetic = bold && heavy.path.empty();
    const FaceFile& file = bold && !synthetic ? heavy : regular;
    SdlPtr<TTF_Font> font;
    if (!file.path.empty()) {
      font.reset(TTF_OpenFontIndex(file.path.c_str(), size, file.index));
      if (!font && !loggedOpenFailure) {
        loggedOpenFailure = true;
        Log::Error("Fonts: cannot open " + file.path + ": " + TTF_GetError());
      }
    }
    if (font) {
      if (synthetic) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
      }
      if (family == kThai) {
        // Tells the shaper which script's rules to use for placing vowels and tone marks.
        TTF_SetFontScriptName(font.get(), "Thai");
      }
    }
    return fonts.emplace(key, std::move(font)).first->second.get();
  }

  // The face for a character: the main one when it has the glyph, else the Thai one. Spaces and
  // ASCII punctuation stay in the current run so that a Thai phrase is shaped as one run.
  static TTF_Font* FaceFor(char32_t code, TTF_Font* current, TTF_Font* main, TTF_Font* thai) {
    // Or-ing 0x20 folds upper case to lower, so ASCII other than letters is neutral, digits
    // included: a 5 inside a Thai phrase stays in the Thai font if that has the glyph.
    const bool neutral = code < 0x80 && !((code | 0x20u) >= 'a' && (code | 0x20u) <= 'z');
    if (current != nullptr && neutral && TTF_GlyphIsProvided32(current, code) != 0) {
      return current;
    }
    if (main != nullptr && TTF_GlyphIsProvided32(main, code) != 0) {
      return main;
    }
    if (thai != nullptr && TTF_GlyphIsProvided32(thai, code) != 0) {
      return thai;
    }
    return main != nullptr ? main : thai;
  }

  // Groups [begin, end) into runs, starting a new one where font or colour changes. Characters are
  // dropped when neither font could be opened.
  std::vector<Run> Runs(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end,
                        const TextStyle& style) {
    TTF_Font* main = Font(kMain, style.bold, style.size);
    TTF_Font* thai = Font(kThai, style.bold, style.size);
    std::vector<Run> runs;
    for (std::size_t i = begin; i < end; ++i) {
      const StyledChar& c = chars[i];
      TTF_Font* current = runs.empty() ? nullptr : runs.back().font;
      TTF_Font* font = FaceFor(c.code, current, main, thai);
      if (font == nullptr) {
        continue;
      }
      if (runs.empty() || font != current || !(c.color == runs.back().color)) {
        runs.push_back({font, c.color, {}, 0});
      }
      AppendUtf8(runs.back().utf8, c.code);
    }
    for (Run& run : runs) {
      int height = 0;
      // Measured as a whole, since kerning and shaping can make a run's width differ from the sum
      // of its characters.
      TTF_SizeUTF8(run.font, run.utf8.c_str(), &run.width, &height);
    }
    return runs;
  }

  int Width(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end, const TextStyle& style) {
    int width = 0;
    for (const Run& run : Runs(chars, begin, end, style)) {
      width += run.width;
    }
    return width;
  }

  static std::size_t TrimEnd(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(chars[end - 1].code)) {
      --end;
    }
    return end;
  }

  // Can a line start at chars[i] (begin < i < end)?
  static bool BreakBefore(const std::vector<StyledChar>& chars, std::size_t i) {
    const char32_t prev = chars[i - 1].code;
    const char32_t code = chars[i].code;
    if (IsSpace(code)) {
      return false;
    }
    if (IsSpace(prev)) {
      return true;
    }
    // Thai is written without spaces between words, so a break is allowed between characters, but
    // not where it would part a mark or leading vowel from its consonant.
    if (IsThai(code) && IsThai(prev)) {
      return !IsThaiCombining(code) && !(prev >= 0x0E40 && prev <= 0x0E44);  // not after a leading vowel
    }
    return IsCjkBreakable(code) || IsCjkBreakable(prev);
  }

  // Greedy wrapping of one paragraph [begin, end) into line ranges.
  void Wrap(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end, const TextStyle& style,
            std::vector<std::pair<std::size_t, std::size_t>>& out) {
    const auto wrap = style.wrapWidth;
    std::size_t start = begin;
    while (start < end) {
      // Tries break points from left to right and keeps the last that fits. For "aa bb" where just
      // "aa" fits, the break at 3 fits once its space is trimmed and the one at 5 does not, so the
      // range is [0, 2) and the next line starts at 3.
      std::size_t best = start;
      std::size_t firstCandidate = end;
      for (std::size_t i = start + 1; i <= end; ++i) {
        if (i < end && !BreakBefore(chars, i)) {
          continue;
        }
        firstCandidate = std::min(firstCandidate, i);
        if (Width(chars, start, TrimEnd(chars, start, i), style) > wrap) {
          break;
        }
        best = i;
      }
      if (best == start) {
        // The first word alone is too wide: break it by character (keeping marks with their base).
        best = start + 1;
        // firstCandidate is where the first word ends, so the forced break never runs past it.
        // Taking one character before any test ensures progress even when that character is wider
        // than the wrap width.
        while (best < firstCandidate &&
               (IsThaiCombining(chars[best].code) || Width(chars, start, best + 1, style) <= wrap)) {
          ++best;
        }
      }
      out.emplace_back(start, TrimEnd(chars, start, best));
      start = best;
      // Drops the spaces at the break so the next line does not begin with them.
      while (start < end && IsSpace(chars[start].code)) {
        ++start;
      }
    }
  }

  // Splits at newlines and wraps each paragraph if wrapWidth is positive. An empty paragraph keeps
  // its own empty range, so "a\n" gives two lines, and empty input gives one.
  std::vector<std::pair<std::size_t, std::size_t>> LineRanges(const std::vector<StyledChar>& chars,
                                                              const TextStyle& style) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t begin = 0;
    while (true) {
      std::size_t end = begin;
      while (end < chars.size() && chars[end].code != U'\n') {
        ++end;
      }
      if (style.wrapWidth > 0 && end > begin) {
        Wrap(chars, begin, end, style, lines);
      } else {
        lines.emplace_back(begin, end);
      }
      if (end == chars.size()) {
        return lines;
      }
      begin = end + 1;
    }
  }

  Layout Lay(std::string_view text, const TextStyle& style) {
    Layout layout;
    TTF_Font* main = Font(kMain, style.bold, style.size);
    if (text.empty() || main == nullptr) {
      return layout;
    }
    const std::vector<StyledChar> chars = ParseMarkup(text, style.color);
    // SDL_ttf reports descent as negative below the baseline, hence the sign change.
    int descent = -TTF_FontDescent(main);
    int skip = TTF_FontLineSkip(main);
    layout.ascent = TTF_FontAscent(main);
    for (const auto& [begin, end] : LineRanges(chars, style)) {
      Line line;
      line.runs = Runs(chars, begin, end, style);
      for (const Run& run : line.runs) {
        line.width += run.width;
        // Metrics are the largest over all runs, so the lines share one spacing and a taller Thai
        // run in one of them raises it for the whole text.
        layout.ascent = std::max(layout.ascent, TTF_FontAscent(run.font));
        descent = std::max(descent, -TTF_FontDescent(run.font));
        skip = std::max(skip, TTF_FontLineSkip(run.font));
      }
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
    layout.advance = skip + style.lineSpacing;
    const auto count = static_cast<int>(layout.lines.size());
    // The last line adds its own height instead of an advance: three lines with advance 30, ascent
    // 22 and descent 6 give 60 + 28 = 88.
    layout.height = layout.advance * (count - 1) + layout.ascent + descent;
    return layout;
  }
};

Fonts::Fonts()
    : Fonts(FirstExisting(kMainPaths), FirstExisting(kMainBoldPaths), FirstExisting(kThaiPaths),
            FirstExisting(kThaiBoldPaths)) {}

Fonts::Fonts(std::string mainPath, std::string boldPath, std::string thaiPath, std::string thaiBoldPath)
    : m_impl(std::make_unique<Impl>(std::move(mainPath), std::move(boldPath), std::move(thaiPath),
                                    std::move(thaiBoldPath))) {}

Fonts::~Fonts() = default;

bool Fonts::Ok() const { return m_impl->Font(kMain, false, 24) != nullptr; }

SizeI Fonts::Measure(std::string_view text, const TextStyle& style) {
  std::string key = TextKey(text, style);
  if (const auto found = m_impl->measured.find(key); found != m_impl->measured.end()) {
    return found->second;
  }
  const Layout layout = m_impl->Lay(text, style);
  // Without width the height is 0 too, matching the empty image from Render.
  const SizeI size{layout.width, layout.width > 0 ? layout.height : 0};
  if (m_impl->measured.size() >= kMeasureCacheLimit) {
    m_impl->measured.clear();
  }
  m_impl->measured.emplace(std::move(key), size);
  return size;
}

Image Fonts::Render(std::string_view text, const TextStyle& style) {
  const Layout layout = m_impl->Lay(text, style);
  if (layout.width <= 0 || layout.height <= 0) {
    return Image{};
  }
  Image image = Image::Filled(layout.width, layout.height, kTransparent);
  int top = 0;
  for (const Line& line : layout.lines) {
    int x = 0;
    if (style.align == TextAlign::Center) {
      x = (layout.width - line.width) / 2;
    } else if (style.align == TextAlign::Right) {
      x = layout.width - line.width;
    }
    for (const Run& run : line.runs) {
      // Drawn opaque because Composite applies the colour's alpha; doing both would fade the text
      // twice.
      const SDL_Color opaque{run.color.r, run.color.g, run.color.b, 255};
      const SdlPtr<SDL_Surface> rendered(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), opaque));
      const SdlPtr<SDL_Surface> rgba = rendered ? ToRgba32(rendered.get()) : nullptr;
      if (rgba) {
        // Lines up the baselines: with a layout ascent of 26, a font of ascent 22 starts 4 pixels
        // lower.
        Composite(*rgba, run.color.a, image, x, top + layout.ascent - TTF_FontAscent(run.font));
      }
      // Advances even if the run could not be rendered, so later runs keep their places.
      x += run.width;
    }
    top += layout.advance;
  }
  return image;
}

std::vector<std::string> Fonts::WrapLines(std::string_view text, const TextStyle& style) {
  std::vector<std::string> lines;
  const std::vector<StyledChar> chars = ParseMarkup(text, style.color);
  if (chars.empty() || m_impl->Font(kMain, style.bold, style.size) == nullptr) {
    return lines;
  }
  // Rebuilds plain text from the parsed characters, so colours are lost and the newlines that
  // ended paragraphs are left out.
  for (const auto& [begin, end] : m_impl->LineRanges(chars, style)) {
    std::string& line = lines.emplace_back();
    for (std::size_t i = begin; i < end; ++i) {
      AppendUtf8(line, chars[i].code);
    }
  }
  return lines;
}

}  // namespace cv
