/*
 * Keeps the option switches as integers and mirrors them in one comma-separated line. Loading
 * starts from all on and overwrites switch by switch; each change updates the array first and then
 * writes the whole line from it.
 */
#include "core/OptionState.h"

#include <system_error>
#include <vector>

#include "core/CommaList.h"
#include "core/FileIO.h"
#include "core/SFXManager.h"
#include "data/TableRowReader.h"
#include "data/TableText.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

// Used only in log messages; the order must follow OptionTypeIndex, because the piece number
// indexes it.
constexpr std::array<std::string_view, kOptionTypeCount> kSwitchNames = {"music", "sound effects", "vibration",
                                                                         "notifications"};

std::size_t Slot(OptionTypeIndex index) { return static_cast<std::size_t>(index); }

}  // namespace

OptionState::OptionState(const FileIO& fileIO, SFXManager* sfxManager) : m_FileIO(&fileIO), m_SFXManager(sfxManager) {}

void OptionState::LoadOptionStateFile() {
  m_OptionState.fill(1);
  const std::optional<std::string> line = m_FileIO->readStringFromFile(kFileName);
  if (!line || line->empty()) {
    return;
  }
  const std::vector<std::string_view> pieces = SplitCommaList(*line);
  for (std::size_t i = 0; i < kOptionTypeCount; ++i) {
    const std::string where =
        std::string(kFileName) + " file, piece " + std::to_string(i) + " (" + std::string(kSwitchNames[i]) + ")";
    // A short line such as "1,0" sets music and sound effects, then stops here with vibration and
    // notifications still 1.
    if (i >= pieces.size()) {
      Log::Warn(where + ": missing; this and the later switches keep their defaults");
      return;
    }
    int value = 0;
    if (ParseTableInt(pieces[i], value) != std::errc()) {
      Log::Warn(where + ": " + QuoteField(pieces[i]) + " is not a number; the switch keeps its default");
      continue;
    }
    // Any number is stored as it stands: a 2 reads as off, because only 1 counts as on, and is
    // written back as 2 until that switch is changed.
    m_OptionState[i] = value;
  }
}

bool OptionState::GetOptionOnOffState(OptionTypeIndex index) const {
  return Slot(index) < kOptionTypeCount && m_OptionState[Slot(index)] == 1;
}

void OptionState::SetOptionOnOffState(OptionTypeIndex index, bool on) {
  if (Slot(index) >= kOptionTypeCount) {
    return;
  }
  m_OptionState[Slot(index)] = on ? 1 : 0;
  SaveOptionState();
  if (index == OptionTypeIndex::BGM && m_SFXManager != nullptr) {
    m_SFXManager->ActiveBGM(on);
  }
}

std::string OptionState::GetOptionStateString() const {
  std::string line;
  for (std::size_t i = 0; i < kOptionTypeCount; ++i) {
    if (i > 0) {
      line += ',';
    }
    line += std::to_string(m_OptionState[i]);
  }
  return line;
}

void OptionState::SaveOptionState() const { m_FileIO->writeStringToFile(GetOptionStateString(), kFileName); }

}  // namespace cv
