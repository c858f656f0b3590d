// A scene on a manual clock stepped at 30 frames per second.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Scene.h"

namespace cv::test {

// The order of the members matters: scene is built from clock, and driver from both, so each must
// be declared after what it uses.
class EngineTest : public ::testing::Test {
 protected:
  ManualClock clock;
  Scene scene{clock, 42};
  ManualFrameDriver driver{scene, clock};

  std::int64_t Frame() const { return scene.GetTime().frameCount; }
};

// Records hook calls into a shared journal.
class Recorder final : public Component {
 public:
  // Several recorders can write to one journal, which lets a test compare the order of hooks
  // across nodes and not just within one.
  Recorder(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_journal(journal) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (m_recordFrames) Note("Update");
  }
  void LateUpdate() override {
    if (m_recordFrames) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void InitGUI() override { Note("InitGUI"); }

  // Per-frame hooks stay out of the journal until this is switched on, so lifecycle tests can step
  // frames without filling it with Update entries.
  void RecordFrames(bool on) { m_recordFrames = on; }
  void Note(const std::string& what) { m_journal->push_back(m_name + "." + what); }

 private:
  std::string m_name;
  std::vector<std::string>* m_journal;
  bool m_recordFrames = false;
};

}  // namespace cv::test
