/*
 * Plays music and effects through SDL_mixer, with every loaded object owned by State. An effect
 * goes from its name to a cached chunk, then to a resampled copy if the pitch differs from 1, then
 * to a free mixing channel. Music is loaded from disk at each PlayMusic and only the current piece
 * is kept. Open must succeed in starting SDL audio and the mixer before a State exists, because
 * State's destructor shuts both down again.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace cv {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;  // the device is opened as signed 16-bit stereo, so every chunk is too
// The number of effects that can sound at once; music does not use these channels.
constexpr int kMixChannels = 16;
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;

struct MixDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, MixDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MixDeleter>;

// Maps 0..1 onto SDL_mixer's 0..128, clamping first: 0.5 gives 64 and 1.5 gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A chunk played faster or slower: its samples resampled by linear interpolation.
struct PitchedChunk {
  // Declared before the chunk so that it is destroyed after it. Moving the struct into the cache
  // is fine, since a moved vector keeps its buffer and the chunk's pointer stays valid.
  std::vector<Sint16> samples;  // must outlive the chunk, which only points at them
  ChunkPtr chunk;
};

// Returns an empty result when the clip has fewer than two frames, as there is nothing to
// interpolate between, or when the output would have none. A frame is one left and one right
// sample, 4 bytes. 100 frames at pitch 2 become 50, at pitch 0.5 they become 200.
PitchedChunk Resample(const Mix_Chunk& source, float pitch) {
  PitchedChunk out;
  const std::size_t frames = source.alen / (sizeof(Sint16) * kChannels);
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / static_cast<double>(pitch));
  if (frames < 2 || outFrames == 0) {
    return out;
  }
  std::vector<Sint16> in(frames * kChannels);
  std::memcpy(in.data(), source.abuf, in.size() * sizeof(Sint16));
  out.samples.resize(outFrames * kChannels);
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    const double position = static_cast<double>(frame) * static_cast<double>(pitch);
    // Keeps first + 1 inside the input. With 100 frames at pitch 0.5, output frame 199 falls at
    // 99.5: first is held at 98 and t is capped at 1, which repeats the last input frame.
    const auto first = std::min(static_cast<std::size_t>(position), frames - 2);
    const double t = std::min(position - static_cast<double>(first), 1.0);
    for (std::size_t c = 0; c < kChannels; ++c) {
      const double a = in[first * kChannels + c];
      const double b = in[(first + 1) * kChannels + c];
      out.samples[frame * kChannels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
    }
  }
  out.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out.samples.data()),
                                    static_cast<Uint32>(out.samples.size() * sizeof(Sint16))));
  return out;
}

}  // namespace

struct MixerAudio::State {
  explicit State(std::filesystem::path root) : contentRoot(std::move(root)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    // The order matters: playback stops before the samples it reads are freed, and the chunks and
    // music are freed while the mixer is still open. The SDL subsystem goes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    pitched.clear();
    chunks.clear();
    music.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Logs a missing or broken clip the first time only.
  void Report(std::string_view name, const std::filesystem::path& path) {
    // Music and effects share this set. A missing music clip is looked for again at each
    // PlayMusic, so the set is what keeps the log to one line.
    if (reported.emplace(name).second) {
      Log::Error("Audio: cannot load clip \"" + std::string(name) + "\" (" + path.string() + "): " + Mix_GetError());
    }
  }

  Mix_Chunk* Chunk(std::string_view name) {
    auto found = chunks.find(name);
    if (found == chunks.end()) {
      const std::filesystem::path path = ClipPath(contentRoot, name);
      ChunkPtr chunk(Mix_LoadWAV(path.string().c_str()));
      if (!chunk) {
        Report(name, path);
      }
      // A failed load is stored as null too, so the disk is not tried again for that name.
      found = chunks.emplace(std::string(name), std::move(chunk)).first;
    }
    return found->second.get();
  }

  Mix_Chunk* Pitched(std::string_view name, Mix_Chunk& chunk, float pitch) {
    // Rounding to hundredths bounds the cache to 376 copies per clip (25 to 400) and lets close
    // pitches share one: 1.004 becomes 100 and plays the original, 0.1 is raised to 25.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100.0f));
    if (hundredths == 100) {
      return &chunk;
    }
    auto key = std::make_pair(std::string(name), hundredths);
    auto found = pitched.find(key);
    if (found == pitched.end()) {
      found = pitched.emplace(std::move(key), Resample(chunk, static_cast<float>(hundredths) / 100.0f)).first;
    }
    // A clip too short to resample plays at its own pitch rather than not at all.
    return found->second.chunk ? found->second.chunk.get() : &chunk;
  }

  std::filesystem::path contentRoot;
  std::map<std::string, ChunkPtr, std::less<>> chunks;  // null: missing
  std::map<std::pair<std::string, int>, PitchedChunk> pitched;
  std::set<std::string, std::less<>> reported;
  MusicPtr music;
};

std::unique_ptr<MixerAudio> MixerAudio::Open(const std::filesystem::path& contentRoot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("Audio: SDL audio cannot start: ") + SDL_GetError());
    return nullptr;
  }
  // The final 0 forbids the device to change the format, so SDL converts if the hardware differs
  // and Resample can rely on 16-bit stereo.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
    Log::Warn(std::string("Audio: cannot open a sound device: ") + Mix_GetError());
    // Balances the successful init above; no State exists yet to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kMixChannels);
  return std::make_unique<MixerAudio>(std::make_unique<State>(contentRoot));
}

MixerAudio::MixerAudio(std::unique_ptr<State> state) : m_state(std::move(state)) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::PlayMusic(std::string_view clipName, bool loop, float volume) {
  const std::filesystem::path path = ClipPath(m_state->contentRoot, clipName);
  // Loaded before the current music is touched, so a missing clip leaves that music playing.
  MusicPtr music(Mix_LoadMUS(path.string().c_str()));
  if (!music) {
    m_state->Report(clipName, path);
    return;
  }
  Mix_HaltMusic();
  m_state->music = std::move(music);
  Mix_VolumeMusic(MixVolume(volume));
  // -1 repeats without end; 1 plays the piece once.
  if (Mix_PlayMusic(m_state->music.get(), loop ? -1 : 1) != 0) {
    Log::Error("Audio: cannot play music \"" + std::string(clipName) + "\": " + Mix_GetError());
  }
}

void MixerAudio::StopMusic() { Mix_HaltMusic(); }

bool MixerAudio::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void MixerAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

void MixerAudio::PlayEffect(std::string_view clipName, float volume, float pitch) {
  Mix_Chunk* chunk = m_state->Chunk(clipName);
  if (chunk == nullptr) {
    return;
  }
  // -1 takes the first free channel. A channel keeps the volume of its previous effect, so the
  // volume is set for every play.
  const int channel = Mix_PlayChannel(-1, m_state->Pitched(clipName, *chunk, pitch), 0);
  if (channel >= 0) {
    Mix_Volume(channel, MixVolume(volume));
  }  // else every channel is busy: the effect is dropped
}

void MixerAudio::StopEffects() { Mix_HaltChannel(-1); }

bool MixerAudio::Preload(std::string_view clipName) { return m_state->Chunk(clipName) != nullptr; }

}  // namespace cv
