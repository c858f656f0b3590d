// A small emitter of sprite particles: bursts at set times of a cycle of `duration` seconds
// (repeated when looping) plus an optional steady rate. Particles fly from the node's origin in a
// random direction within the spread, slow under gravity, shrink and fade to the end colour, and are
// drawn at the system's sorting order. Random numbers come from the scene.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/ui/SortedRenderer.h"

namespace cv {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

class ParticleSystem : public SortedRenderer {
 public:
  ParticleSystem() = default;

  void Play();
  // Stops emitting; the live particles end their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { m_particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return m_playing; }
  bool IsAlive() const { return m_playing || !m_particles.empty(); }
  std::size_t ParticleCount() const { return m_particles.size(); }

  std::vector<ParticleBurst>& Bursts() { return m_bursts; }
  const std::string& SpriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name) { m_spriteName = std::move(name); }
  void SetLoop(bool loop) { m_loop = loop; }

  void OnEnable() override;
  void Update() override;
  void Draw(UIDrawContext& ctx, const UIPlacement& at) const override;

  void Bind(LayoutBinder& b);

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 16.0f;
  };

  void EmitAt(int count);

  std::string m_spriteName;
  float m_duration = 1.0f;
  bool m_loop = false;
  bool m_playOnEnable = true;
  float m_rate = 0.0f;             // particles per second while playing
  Vec2 m_lifetime{0.6f, 1.0f};     // min, max seconds
  Vec2 m_speed{100.0f, 200.0f};    // min, max virtual pixels per second
  Vec2 m_startSize{16.0f, 24.0f};  // min, max
  float m_endSizeScale = 0.3f;
  float m_direction = 90.0f;  // degrees, counter-clockwise from +x
  float m_spread = 360.0f;    // degrees around the direction
  Vec2 m_gravity;             // virtual pixels per second squared
  Color m_endColor{255, 255, 255, 0};
  int m_maxParticles = 200;
  std::vector<ParticleBurst> m_bursts{ParticleBurst{}};

  std::vector<Particle> m_particles;
  bool m_playing = false;
  float m_cycleTime = 0.0f;
  float m_rateCarry = 0.0f;
  std::size_t m_nextBurst = 0;
};

}  // namespace cv
