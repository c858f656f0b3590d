// The platform objects the game scene runs on, and what the game asks back of the application's
// frame loop. The application owns them; they outlive the scene.
#pragma once

#include <filesystem>

namespace cv {

class AudioDevice;
class Device;
class Notifier;
class Vibrator;

// Written by Main at start-up, read by the application's frame loop.
struct ApplicationSettings {
  int targetFrameRate = 0;  // frames per second; 0 until Main sets it
  // false: losing focus pauses the game. The desktop keeps running frames while unfocused and only
  // reports the pause; a phone suspends the process.
  bool runInBackground = true;
};

struct GameServices {
  AudioDevice& audio;
  Notifier& notifier;
  Vibrator& vibrator;
  Device& device;
  std::filesystem::path dataFolder;   // the local files live in it (FileIO)
  std::filesystem::path contentRoot;  // GameTable/, sounds/, layouts/, sprites/
  ApplicationSettings settings;
};

}  // namespace cv
