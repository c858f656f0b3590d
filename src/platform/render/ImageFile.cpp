/*
 * Converts between Image and the formats SDL2_image handles. Both decoders end in FromSurface,
 * which copies the decoded pixels into an Image, while both PNG writers start from WrapImage,
 * which lends the Image's pixels to SDL without a copy. Failures return an empty result or false,
 * and the reason goes through SetError, which accepts a null string pointer.
 */
#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/render/SdlPtr.h"

namespace cv {

namespace {

void SetError(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
}

// Takes ownership of decoded, and accepts null so that callers can pass a loader's result straight
// in; null is reported with SDL_image's error text.
std::optional<Image> FromSurface(SDL_Surface* decoded, const std::string& what, std::string* error) {
  SdlPtr<SDL_Surface> owned(decoded);
  if (!owned) {
    SetError(error, what + ": " + IMG_GetError());
    return std::nullopt;
  }
  const SdlPtr<SDL_Surface> rgba = ToRgba32(owned.get());
  if (!rgba) {
    SetError(error, what + ": cannot convert the pixels: " + SDL_GetError());
    return std::nullopt;
  }
  Image image{rgba->w, rgba->h, {}};
  image.rgba.resize(image.ByteCount());
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4u;
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may include padding after the pixels, while
    // Image rows are packed: a row 3 pixels wide takes exactly 12 bytes here.
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
  }
  return image;
}

// A surface over the image's pixels (read only use).
SdlPtr<SDL_Surface> WrapImage(const Image& image, std::string* error) {
  // Valid alone would accept a 0 x 0 image with no bytes, so emptiness is checked as well. The
  // size check also keeps SDL from reading past the end of the vector.
  if (image.Empty() || !image.Valid()) {
    SetError(error, "PNG: empty or inconsistent image (" + std::to_string(image.width) + " x " +
                        std::to_string(image.height) + ", " + std::to_string(image.rgba.size()) + " bytes)");
    return nullptr;
  }
  // SDL keeps this pointer and neither copies nor frees the pixels, so the image must outlive the
  // surface and its vector must not be resized meanwhile. The const_cast is only there because the
  // SDL function takes a mutable pointer.
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                                 image.width, image.height, 32, image.width * 4,
                                                                 SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    SetError(error, std::string("PNG: ") + SDL_GetError());
  }
  return surface;
}

// SDL_RWops that appends what is written to a vector.
struct VectorSink {
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes->size()); }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    VectorSink& sink = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : (whence == RW_SEEK_CUR ? sink.position : Size(rw));
    const Sint64 target = base + offset;
    if (target < 0) {
      return SDL_SetError("seek before the start");
    }
    // A position past the end is accepted; the vector grows only when something is written there.
    sink.position = target;
    return target;
  }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    VectorSink& sink = Of(rw);
    const size_t total = size * count;
    const auto start = static_cast<size_t>(sink.position);
    // Grows only when the write passes the end, so overwriting earlier bytes keeps what follows.
    // With 10 bytes stored and position 8, writing 4 bytes resizes to 12.
    if (sink.bytes->size() < start + total) {
      sink.bytes->resize(start + total);
    }
    std::memcpy(sink.bytes->data() + start, data, total);
    sink.position += static_cast<Sint64>(total);
    // SDL2 expects the number of objects written, not the number of bytes.
    return count;
  }
  static int Close(SDL_RWops* rw) {
    // Frees only the SDL_RWops; the sink and its vector belong to EncodePng.
    SDL_FreeRW(rw);
    return 0;
  }
  static VectorSink& Of(SDL_RWops* rw) { return *static_cast<VectorSink*>(rw->hidden.unknown.data1); }

  std::vector<std::uint8_t>* bytes;
  Sint64 position = 0;
};

}  // namespace

std::optional<Image> LoadImageFile(const std::filesystem::path& path, std::string* error) {
  const std::string name = path.string();
  if (path.extension() == ".svg") {
    SdlPtr<SDL_RWops> file(SDL_RWFromFile(name.c_str(), "rb"));
    if (!file) {
      SetError(error, name + ": " + SDL_GetError());
      return std::nullopt;
    }
    // IMG_LoadSVG_RW leaves the stream open, so file stays the owner and releases it on return.
    return FromSurface(IMG_LoadSVG_RW(file.get()), name, error);
  }
  return FromSurface(IMG_Load(name.c_str()), name, error);
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (memory == nullptr) {
    SetError(error, std::string("image in memory: ") + SDL_GetError());
    return std::nullopt;
  }
  // The 1 makes SDL_image close the stream, so it is not freed here. The stream reads the caller's
  // bytes in place, and they are needed only until this call returns.
  return FromSurface(IMG_Load_RW(memory, 1), "image in memory", error);
}

bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error) {
  const SdlPtr<SDL_Surface> surface = WrapImage(image, error);
  if (!surface) {
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
    SetError(error, path.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::vector<std::uint8_t> EncodePng(const Image& image, std::string* error) {
  std::vector<std::uint8_t> bytes;
  const SdlPtr<SDL_Surface> surface = WrapImage(image, error);
  if (!surface) {
    return bytes;
  }
  VectorSink sink{&bytes};
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) {
    SetError(error, std::string("PNG: ") + SDL_GetError());
    return bytes;
  }
  rw->size = &VectorSink::Size;
  rw->seek = &VectorSink::Seek;
  rw->read = &VectorSink::Read;
  rw->write = &VectorSink::Write;
  rw->close = &VectorSink::Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  // The 1 hands rw over to be closed through VectorSink::Close, so it must not be used or freed
  // after this call.
  if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
    SetError(error, std::string("PNG: ") + IMG_GetError());
    // Drops partly written output, so that an empty vector reliably means failure.
    bytes.clear();
  }
  return bytes;
}

}  // namespace cv
