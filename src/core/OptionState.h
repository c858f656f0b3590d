// The player's four option switches (music, sound effects, vibration, notifications) and their
// local file "OptionState": one line, the four values joined by ",". A switch is on when its value
// is exactly 1. The options window shows and toggles them through this class.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/OptionTypeIndex.h"

namespace cv {

class FileIO;
class SFXManager;

class OptionState {
 public:
  static constexpr std::string_view kFileName = "OptionState";

  // Both are referenced, not owned. `sfxManager` may be null (no music to start or stop).
  OptionState(const FileIO& fileIO, SFXManager* sfxManager);

  // Every switch back to on, then the file's values. A missing or empty file keeps the defaults; in
  // a malformed line the pieces that parse are used and the others keep their defaults (logged);
  // the file is rewritten whole at the next change.
  void LoadOptionStateFile();

  bool GetOptionOnOffState(OptionTypeIndex index) const;
  // A toggle was switched: stores 1 or 0 and writes the file; the music switch also starts or stops
  // the music.
  void SetOptionOnOffState(OptionTypeIndex index, bool on);

  // The file line, e.g. "1,1,0,1".
  std::string GetOptionStateString() const;
  void SaveOptionState() const;

  std::array<int, kOptionTypeCount> m_OptionState{1, 1, 1, 1};

 private:
  const FileIO* m_FileIO;
  SFXManager* m_SFXManager;
};

}  // namespace cv
