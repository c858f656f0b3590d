// Small value types for positions, sizes and 2D transforms.
#pragma once

#include <cmath>

namespace cv {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;

  // The factor t is not clamped, so values outside 0 to 1 extrapolate: from x = 0 to x = 10, t =
  // 1.5 gives 15.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  float Distance(Vec3 other) const {
    const Vec3 d = other - *this;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2D FromTRS(Vec2 translation, float rotationDegrees, Vec2 scale) {
    const float radians = rotationDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // The pair (a, b) is the image of the x axis and (c, d) that of the y axis. With 90 degrees
    // and scale (2, 1) they are about (0, 2) and (-1, 0), so scaling happens before rotation.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this * other: apply other first, then this.
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Affine2D Inverse() const {
    const float det = a * d - b * c;
    // A scale of zero on either axis cannot be undone; the identity is returned instead of
    // dividing by zero.
    if (det == 0.0f) {
      return {};
    }
    const float inv = 1.0f / det;
    // The last two values are the old translation sent through the inverted matrix and negated.
    // Scale 2 with tx = 10 gives inv = 0.25 and a new tx of -5, which takes 10 back to 0.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }

  // These are lengths, so a mirrored axis loses its sign.
  Vec2 ScaleFactors() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace cv
