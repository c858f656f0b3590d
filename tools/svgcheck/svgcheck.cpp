// svgcheck: a developer tool for the generated art (not part of the game build).
//
//   svgcheck check [content]                  load every sprites/*.svg through SDL2_image, fail on
//                                             any that does not load or is fully transparent, and on
//                                             prefab sprites that do not exist
//   svgcheck compose OUT.png [--size WxH] [--cols N] [--scale S] [--focus X Y] [--content DIR] COSTUME...
//                                             draw costumes (prefab names joined by '+') the way the
//                                             game does: layers sorted by sortingOrder, node
//                                             positions with y up and the origin at the cell centre
//   svgcheck sheet OUT.png [--cell N] [--cols N] [--content DIR] SPRITE...
//                                             a contact sheet: sprites scaled into N x N cells
//
// Build: g++ -std=c++20 tools/svgcheck/svgcheck.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o build-art/svgcheck

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace cv {

// ---- a small JSON reader, enough for prefab files ------------------------------------------

struct Json;
using JsonObject = std::vector<std::pair<std::string, Json>>;
using JsonArray = std::vector<Json>;

// One JSON value, owning everything below it. A wrong type or a missing key gives null, the
// fallback or an empty string and no error, so CollectLayers can probe optional fields directly.
// Pointers from Get and Array lead into this tree and last only as long as it does. With duplicate
// keys, Get returns the first.
struct Json {
  std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;

  const Json* Get(const std::string& key) const {
    if (const auto* obj = std::get_if<JsonObject>(&value)) {
      for (const auto& [k, v] : *obj) {
        if (k == key) return &v;
      }
    }
    return nullptr;
  }
  double Number(double fallback = 0.0) const {
    const auto* d = std::get_if<double>(&value);
    return d ? *d : fallback;
  }
  std::string Text() const {
    const auto* s = std::get_if<std::string>(&value);
    return s ? *s : std::string();
  }
  const JsonArray* Array() const { return std::get_if<JsonArray>(&value); }
};

// Recursive-descent parser, good for one Parse per object: the methods share m_Pos and leave it
// just behind what they read. Bad input ends in an exception, not in a partial tree.
class JsonReader {
 public:
  explicit JsonReader(std::string text) : m_Text(std::move(text)) {}

  Json Parse() {
    Json j = Value();
    Skip();
    if (m_Pos != m_Text.size()) Fail("trailing characters");
    return j;
  }

 private:
  std::string m_Text;
  size_t m_Pos = 0;

  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(std::string("json: ") + what + " at byte " + std::to_string(m_Pos));
  }
  void Skip() {
    while (m_Pos < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_Pos]))) ++m_Pos;
  }
  // Skips whitespace first, so blanks may stand before any token read through here or Expect. It
  // also throws at the end of the text, so callers get a real character.
  char Peek() {
    Skip();
    if (m_Pos >= m_Text.size()) Fail("unexpected end");
    return m_Text[m_Pos];
  }
  void Expect(char c) {
    if (Peek() != c) Fail("unexpected character");
    ++m_Pos;
  }
  Json Value() {
    const char c = Peek();
    if (c == '{') return Object();
    if (c == '[') return List();
    if (c == '"') return Json{String()};
    if (m_Text.compare(m_Pos, 4, "true") == 0) {
      m_Pos += 4;
      return Json{true};
    }
    if (m_Text.compare(m_Pos, 5, "false") == 0) {
      m_Pos += 5;
      return Json{false};
    }
    if (m_Text.compare(m_Pos, 4, "null") == 0) {
      m_Pos += 4;
      return Json{nullptr};
    }
    // Anything else must be a number. stod reports how much it read, so "-1.5," moves m_Pos by 4,
    // and the 40-character window saves copying the rest of the file. Text that is no number makes
    // stod throw its own exception, without the byte offset that Fail adds.
    size_t used = 0;
    const double d = std::stod(m_Text.substr(m_Pos, 40), &used);
    m_Pos += used;
    return Json{d};
  }
  std::string String() {
    Expect('"');
    std::string out;
    while (m_Pos < m_Text.size() && m_Text[m_Pos] != '"') {
      char c = m_Text[m_Pos++];
      if (c == '\\' && m_Pos < m_Text.size()) {
        c = m_Text[m_Pos++];
        if (c == 'n')
          c = '\n';
        else if (c == 't')
          c = '\t';
        else if (c == 'u') {
          m_Pos += 4;
          c = '?';
        }
      }
      out.push_back(c);
    }
    Expect('"');
    return out;
  }
  Json List() {
    Expect('[');
    JsonArray arr;
    if (Peek() == ']') {
      ++m_Pos;
      return Json{arr};
    }
    while (true) {
      arr.push_back(Value());
      if (Peek() == ',') {
        ++m_Pos;
        continue;
      }
      Expect(']');
      return Json{arr};
    }
  }
  Json Object() {
    Expect('{');
    JsonObject obj;
    if (Peek() == '}') {
      ++m_Pos;
      return Json{obj};
    }
    while (true) {
      std::string key = String();
      Expect(':');
      obj.emplace_back(std::move(key), Value());
      if (Peek() == ',') {
        ++m_Pos;
        continue;
      }
      Expect('}');
      return Json{obj};
    }
  }
};

// Binary mode keeps the bytes as they are on disk, so the offsets in parser errors match the file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---- surfaces ------------------------------------------------------------------------------

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Gives null only when the first load fails. The native size is needed first because the target
// size is derived from it: at scale 2 a 100 x 50 drawing is rendered again from the SVG at 200 x
// 100. If that second pass fails, the native surface is returned unscaled.
Surface LoadSvg(const fs::path& path, double scale) {
  Surface native(IMG_Load(path.string().c_str()));
  if (!native || scale == 1.0) return native;
  SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
  if (rw == nullptr) return native;
  const int w = static_cast<int>(std::lround(native->w * scale));
  const int h = static_cast<int>(std::lround(native->h * scale));
  Surface sized(IMG_LoadSizedSVG_RW(rw, w, h));
  // The sized loader leaves the stream open, so it is closed here whether or not the load worked.
  SDL_RWclose(rw);
  return sized ? std::move(sized) : std::move(native);
}

// A surface that cannot be converted counts as transparent, so Check reports it.
bool FullyTransparent(SDL_Surface* s) {
  Surface conv(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  if (!conv) return true;
  SDL_LockSurface(conv.get());
  bool clear = true;
  for (int y = 0; y < conv->h && clear; ++y) {
    // Rows may be padded, so the step is pitch and not width times 4. RGBA32 stores the bytes in
    // R, G, B, A order on every platform, hence alpha at offset 3.
    const auto* row = static_cast<const Uint8*>(conv->pixels) + y * conv->pitch;
    for (int x = 0; x < conv->w; ++x) {
      if (row[x * 4 + 3] != 0) {
        clear = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(conv.get());
  return clear;
}

// ---- prefab layers -------------------------------------------------------------------------

struct SpriteLayer {
  std::string sprite;
  int order = 0;
  int sequence = 0;
  double x = 0, y = 0;
  double w = 0, h = 0;  // 0: native size
};

// Walks depth first, a node's own renderers before its children, and appends to out, so several
// prefabs can share one list. px and py are the parent's summed position: a child at (-4, 20)
// under a parent at (10, 5) ends at (6, 25).
void CollectLayers(const Json& node, double px, double py, std::vector<SpriteLayer>& out) {
  double x = px, y = py;
  if (const Json* pos = node.Get("pos"); pos && pos->Array() && pos->Array()->size() >= 2) {
    x += (*pos->Array())[0].Number();
    y += (*pos->Array())[1].Number();
  }
  if (const Json* active = node.Get("active");
      active && std::holds_alternative<bool>(active->value) && !std::get<bool>(active->value)) {
    // Leaves before the children are visited, so an inactive node hides its whole subtree. Only a
    // literal false counts; a missing or non-boolean active means active.
    return;
  }
  if (const Json* comps = node.Get("components"); comps && comps->Array()) {
    for (const Json& c : *comps->Array()) {
      const Json* type = c.Get("type");
      if (!type || type->Text() != "SpriteRenderer") continue;
      SpriteLayer layer;
      layer.sprite = c.Get("sprite") ? c.Get("sprite")->Text() : "";
      layer.order = c.Get("sortingOrder") ? static_cast<int>(c.Get("sortingOrder")->Number()) : 0;
      layer.sequence = static_cast<int>(out.size());
      layer.x = x;
      layer.y = y;
      if (const Json* size = c.Get("size"); size && size->Array() && size->Array()->size() == 2) {
        layer.w = (*size->Array())[0].Number();
        layer.h = (*size->Array())[1].Number();
      }
      out.push_back(layer);
    }
  }
  if (const Json* kids = node.Get("children"); kids && kids->Array()) {
    for (const Json& k : *kids->Array()) CollectLayers(k, x, y, out);
  }
}

// Uses the same walk as drawing, so sprites on inactive nodes are left out. A name used by two
// renderers appears twice, and Check counts it twice if missing.
std::vector<std::string> PrefabSprites(const Json& root) {
  std::vector<SpriteLayer> layers;
  CollectLayers(root, 0, 0, layers);
  std::vector<std::string> names;
  for (const auto& l : layers) names.push_back(l.sprite);
  return names;
}

// ---- commands ------------------------------------------------------------------------------

int Check(const fs::path& content) {
  int failures = 0;
  int count = 0;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(content / "sprites")) {
    if (e.path().extension() == ".svg") files.push_back(e.path());
  }
  // Directory order is unspecified; sorting keeps the sprite report in the same order between
  // runs.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    ++count;
    Surface s(IMG_Load(path.string().c_str()));
    if (!s) {
      std::printf("FAIL %s: %s\n", path.filename().string().c_str(), IMG_GetError());
      ++failures;
    } else if (FullyTransparent(s.get())) {
      std::printf("FAIL %s: fully transparent\n", path.filename().string().c_str());
      ++failures;
    }
  }
  int prefabs = 0;
  if (fs::exists(content / "prefabs")) {
    for (const auto& e : fs::directory_iterator(content / "prefabs")) {
      if (e.path().extension() != ".json") continue;
      ++prefabs;
      // Caught per file, so the prefabs after a broken one are still checked. A missing sprites
      // directory is different: its iterator throws out of Check and main returns 1.
      try {
        const Json root = JsonReader(ReadFile(e.path())).Parse();
        for (const auto& name : PrefabSprites(root)) {
          if (!fs::exists(content / "sprites" / (name + ".svg"))) {
            std::printf("FAIL %s: sprite %s missing\n", e.path().filename().string().c_str(), name.c_str());
            ++failures;
          }
        }
      } catch (const std::exception& ex) {
        std::printf("FAIL %s: %s\n", e.path().filename().string().c_str(), ex.what());
        ++failures;
      }
    }
  }
  std::printf("%d sprites, %d prefabs checked, %d failures\n", count, prefabs, failures);
  return failures == 0 ? 0 : 1;
}

struct ComposeOptions {
  int width = 720, height = 1280, cols = 0;
  double scale = 0;               // 0: fit the 360 x 640 doll canvas into each cell
  double focusX = 0, focusY = 0;  // the world point shown at each cell centre
  fs::path content = "content";
};

// Empty parts are dropped, so "720x" gives one part and --size then keeps its defaults.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string part;
  while (std::getline(ss, part, sep)) {
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

// cx and cy are where the prefab origin falls in target pixels. The layers of all prefabs are
// pooled before sorting, so a layer of one prefab can go between two layers of another. An
// unreadable prefab is reported and skipped.
void DrawCostume(SDL_Surface* target, const ComposeOptions& opt, const std::vector<std::string>& prefabs, double cx,
                 double cy, double scale) {
  std::vector<SpriteLayer> layers;
  for (const auto& name : prefabs) {
    const fs::path path = opt.content / "prefabs" / (name + ".json");
    try {
      CollectLayers(JsonReader(ReadFile(path)).Parse(), 0, 0, layers);
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "skip %s: %s\n", name.c_str(), ex.what());
    }
  }
  for (size_t i = 0; i < layers.size(); ++i) layers[i].sequence = static_cast<int>(i);
  // Must be stable: layers with equal order stay as collected, so the later prefab or child ends
  // on top.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const SpriteLayer& a, const SpriteLayer& b) { return a.order < b.order; });
  std::map<std::string, Surface> cache;
  for (const auto& l : layers) {
    auto it = cache.find(l.sprite);
    if (it == cache.end()) {
      // The name alone is enough as key because the cache lives for one call with one scale. A
      // failed load is cached as null, so it is tried once but reported for each layer that uses
      // it.
      it = cache.emplace(l.sprite, LoadSvg(opt.content / "sprites" / (l.sprite + ".svg"), scale)).first;
    }
    SDL_Surface* s = it->second.get();
    if (s == nullptr) {
      std::fprintf(stderr, "missing sprite %s\n", l.sprite.c_str());
      continue;
    }
    const double w = (l.w > 0 ? l.w * scale : s->w);
    const double h = (l.h > 0 ? l.h * scale : s->h);
    // Sprites are centred on their position, and y is subtracted because pixel rows grow
    // downwards. With cy 640, y 30, scale 2 and h 200 the top edge is 640 - 60 - 100 = 480.
    SDL_Rect dst{static_cast<int>(std::lround(cx + l.x * scale - w / 2)),
                 static_cast<int>(std::lround(cy - l.y * scale - h / 2)), static_cast<int>(w), static_cast<int>(h)};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    if (l.w > 0) {
      SDL_BlitScaled(s, nullptr, target, &dst);
    } else {
      SDL_BlitSurface(s, nullptr, target, &dst);
    }
  }
}

int Compose(const std::vector<std::string>& args) {
  ComposeOptions opt;
  std::vector<std::string> costumes;
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the option's value, so the loop does not read it again as a costume. A missing
    // value gives an empty string, which stoi and stod reject by throwing; main then returns 1.
    auto next = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--size") {
      const auto wh = Split(next(), 'x');
      if (wh.size() == 2) {
        opt.width = std::stoi(wh[0]);
        opt.height = std::stoi(wh[1]);
      }
    } else if (a == "--cols") {
      opt.cols = std::stoi(next());
    } else if (a == "--scale") {
      opt.scale = std::stod(next());
    } else if (a == "--focus") {
      opt.focusX = std::stod(next());
      opt.focusY = std::stod(next());
    } else if (a == "--content") {
      opt.content = next();
    } else if (out.empty()) {
      out = a;
    } else {
      costumes.push_back(a);
    }
  }
  if (out.empty() || costumes.empty()) {
    std::fprintf(stderr, "compose: need an output file and at least one costume\n");
    return 2;
  }
  const int n = static_cast<int>(costumes.size());
  const int cols = opt.cols > 0 ? opt.cols : n;
  // Rounds up: 5 costumes in 2 columns need (5 + 1) / 2 = 3 rows.
  const int rows = (n + cols - 1) / cols;
  const double cellW = static_cast<double>(opt.width) / cols;
  const double cellH = static_cast<double>(opt.height) / rows;
  // The tighter direction decides. At the default 720 x 1280 one costume gets scale 2, while two
  // side by side get 360-wide cells and scale 1.
  const double scale = opt.scale > 0 ? opt.scale : std::min(cellW / 360.0, cellH / 640.0);
  Surface target(SDL_CreateRGBSurfaceWithFormat(0, opt.width, opt.height, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 236, 232, 240, 255));
  for (int i = 0; i < n; ++i) {
    const double cx = cellW * (i % cols + 0.5);
    const double cy = cellH * (i / cols + 0.5);
    // Moves the origin so that the focus point lands on the cell centre: a focus y of 100 at scale
    // 2 puts the origin 200 pixels lower. Nothing clips to the cell, so a large costume can run
    // into its neighbours.
    DrawCostume(target.get(), opt, Split(costumes[static_cast<size_t>(i)], '+'), cx - opt.focusX * scale,
                cy + opt.focusY * scale, scale);
  }
  if (IMG_SavePNG(target.get(), out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  return 0;
}

int Sheet(const std::vector<std::string>& args) {
  int cell = 128;
  int cols = 10;
  fs::path content = "content";
  std::string out;
  std::vector<std::string> names;
  for (size_t i = 0; i < args.size(); ++i) {
    auto next = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (args[i] == "--cell")
      cell = std::stoi(next());
    else if (args[i] == "--cols")
      cols = std::stoi(next());
    else if (args[i] == "--content")
      content = next();
    else if (out.empty())
      out = args[i];
    else
      names.push_back(args[i]);
  }
  if (out.empty() || names.empty()) {
    std::fprintf(stderr, "sheet: need an output file and at least one sprite\n");
    return 2;
  }
  const int n = static_cast<int>(names.size());
  const int rows = (n + cols - 1) / cols;
  Surface target(SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 236, 232, 240, 255));
  for (int i = 0; i < n; ++i) {
    Surface s(IMG_Load((content / "sprites" / (names[static_cast<size_t>(i)] + ".svg")).string().c_str()));
    // The cell of a sprite that fails to load stays empty, and the others keep their places.
    if (!s) continue;
    // Shrinks to fit with 2 pixels free on each side and never enlarges. In a 128 cell a 248 x 124
    // sprite gets k = 0.5, becomes 124 x 62 and is placed 2 and 33 pixels into the cell.
    const double k =
        std::min(1.0, std::min(static_cast<double>(cell - 4) / s->w, static_cast<double>(cell - 4) / s->h));
    const int w = static_cast<int>(s->w * k);
    const int h = static_cast<int>(s->h * k);
    SDL_Rect dst{(i % cols) * cell + (cell - w) / 2, (i / cols) * cell + (cell - h) / 2, w, h};
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(s.get(), nullptr, target.get(), &dst);
  }
  return IMG_SavePNG(target.get(), out.c_str()) == 0 ? 0 : 1;
}

}  // namespace cv

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(
        stderr,
        "usage: svgcheck check [content] | compose OUT.png [options] COSTUME... | sheet OUT.png [options] SPRITE...\n");
    return 2;
  }
  // No subsystem is started, because the commands only work on surfaces in memory and need no
  // display.
  if (SDL_Init(0) != 0) return 1;
  // Stays 2 for an unknown command, the same code as for a call without arguments.
  int rc = 2;
  try {
    if (args[0] == "check") {
      rc = cv::Check(args.size() > 1 ? fs::path(args[1]) : fs::path("content"));
    } else if (args[0] == "sheet") {
      rc = cv::Sheet(std::vector<std::string>(args.begin() + 1, args.end()));
    } else if (args[0] == "compose") {
      rc = cv::Compose(std::vector<std::string>(args.begin() + 1, args.end()));
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "svgcheck: %s\n", ex.what());
    rc = 1;
  }
  // Reached after an exception too, and the commands have freed their surfaces by then.
  SDL_Quit();
  return rc;
}
