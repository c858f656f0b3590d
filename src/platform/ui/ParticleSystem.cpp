/*
 * Runs a sprite emitter frame by frame. Play sorts the bursts and rewinds the cycle; Update then
 * ages the live particles, fires the bursts that have come due through a cursor into the sorted
 * list, adds the steady rate and ends or wraps the cycle. Emit creates the particles and holds
 * them to the limit, and Draw works out size and colour from age alone, changing no state.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

namespace {

Color Mix(Color a, Color b, float t) {
  // The difference is taken in float because it can be negative: from 200 to 100 at t = 0.25 gives
  // 175.
  const auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

void ParticleSystem::OnEnable() {
  if (m_playOnEnable) {
    Play();
  }
}

void ParticleSystem::Play() {
  // Update stops at the first burst that is not yet due, so the list must be in time order.
  // Sorting here also covers changes made through Bursts(), which need a new Play if they break
  // the order.
  std::stable_sort(m_bursts.begin(), m_bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  m_playing = true;
  m_cycleTime = 0.0f;
  m_rateCarry = 0.0f;
  m_nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
  m_playing = false;
  if (clear) {
    m_particles.clear();
  }
}

void ParticleSystem::Emit(int count) {
  Scene* scene = GetScene();
  if (scene == nullptr) {
    return;
  }
  Random& random = scene->GetRandom();
  // Particles beyond the limit are dropped: with 195 alive and a limit of 200, Emit(10) adds 5.
  // The max keeps a negative limit from becoming a huge unsigned number.
  for (int i = 0; i < count && m_particles.size() < static_cast<std::size_t>(std::max(0, m_maxParticles)); ++i) {
    // Half the spread lies on each side: direction 90 with spread 60 gives 60 to 120 degrees.
    const float angle = (m_direction + random.Range(-m_spread * 0.5f, m_spread * 0.5f)) * 3.14159265358979f / 180.0f;
    const float speed = random.Range(m_speed.x, m_speed.y);
    Particle p;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The lower bound keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(0.01f, random.Range(m_lifetime.x, m_lifetime.y));
    p.size = random.Range(m_startSize.x, m_startSize.y);
    m_particles.push_back(p);
  }
}

void ParticleSystem::Update() {
  const float dt = GetTime().deltaTime;
  for (Particle& p : m_particles) {
    p.age += dt;
    p.velocity = p.velocity + m_gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_playing) {
    return;
  }
  m_cycleTime += dt;
  while (m_nextBurst < m_bursts.size() && m_bursts[m_nextBurst].time <= m_cycleTime) {
    Emit(m_bursts[m_nextBurst++].count);
  }
  // Fractions are carried between frames: at 30 per second and 0.016 s a frame the carry goes
  // 0.48, 0.96, 1.44, then one particle is emitted and 0.44 stays.
  m_rateCarry += m_rate * dt;
  const int steady = static_cast<int>(m_rateCarry);
  m_rateCarry -= static_cast<float>(steady);
  Emit(steady);
  if (m_cycleTime >= m_duration) {
    // The overrun is kept, so 1.05 s in a 1 s cycle goes on at 0.05. A duration of zero runs once
    // even when looping, as fmod needs a divisor other than zero.
    if (m_loop && m_duration > 0.0f) {
      m_cycleTime = std::fmod(m_cycleTime, m_duration);
      m_nextBurst = 0;
    } else {
      m_playing = false;
    }
  }
}

void ParticleSystem::Draw(UIDrawContext& ctx, const UIPlacement& at) const {
  const Sprite* sprite = m_spriteName.empty() || m_particles.empty() ? nullptr : ctx.sprites.Get(m_spriteName);
  if (sprite == nullptr) {
    return;
  }
  const Vec2 scale = at.toScreen.ScaleFactors();
  DrawOptions options;
  for (const Particle& p : m_particles) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Size moves in a straight line to its end scale: 20 with a scale of 0.3 is 13 at half life.
    const float size = p.size * (1.0f + (m_endSizeScale - 1.0f) * t);
    const Vec2 centre = at.toScreen.Apply(p.position);
    options.tint = Mix(m_color, m_endColor, t).WithAlpha(at.alpha);
    const float w = size * scale.x;
    const float h = size * scale.y;
    ctx.renderer.DrawTexture(*sprite->texture, {}, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, options);
  }
}

void ParticleSystem::Bind(LayoutBinder& b) {
  BindRenderer(b);
  b.Value("sprite", m_spriteName);
  b.Value("duration", m_duration);
  b.Value("loop", m_loop);
  b.Value("playOnEnable", m_playOnEnable);
  b.Value("rate", m_rate);
  b.Value("lifetime", m_lifetime);
  b.Value("speed", m_speed);
  b.Value("startSize", m_startSize);
  b.Value("endSizeScale", m_endSizeScale);
  b.Value("direction", m_direction);
  b.Value("spread", m_spread);
  b.Value("gravity", m_gravity);
  b.Value("endColor", m_endColor);
  b.Value("maxParticles", m_maxParticles);
  // [[time, count], ...]
  std::vector<Vec2> bursts;
  for (const ParticleBurst& burst : m_bursts) {
    bursts.push_back({burst.time, static_cast<float>(burst.count)});
  }
  b.Value("bursts", bursts);
  m_bursts.clear();
  // The count comes back from a float and loses any fraction, so 2.9 becomes 2.
  for (const Vec2& burst : bursts) {
    m_bursts.push_back({burst.x, static_cast<int>(burst.y)});
  }
}

}  // namespace cv
