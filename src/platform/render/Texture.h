// A picture that lives in a renderer (sprite, text label or off-screen render target).
// Textures belong to the renderer that created them; one that outlives its renderer is inert.
#pragma once

namespace cv {

class Texture {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsTarget() const { return m_isTarget; }

 protected:
  Texture(int width, int height, bool isTarget) : m_width(width), m_height(height), m_isTarget(isTarget) {}

 private:
  int m_width;
  int m_height;
  bool m_isTarget;
};

}  // namespace cv
