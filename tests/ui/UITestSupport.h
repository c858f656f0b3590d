// Test components and a TestApp on the fixture content (tests/ui/fixtures).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UILabel.h"

namespace cv::test {

enum class Mode { Slow, Fast };

// A window with a field of every kind the binder knows.
class TestWindow final : public Component {
 public:
  // Links each layout key to the member that receives its value. The strings are what the JSON
  // texts write, so a renamed key must change there too. m_OkClicks and m_Pauses are not bound, as
  // they record what happens at run time.
  void Bind(LayoutBinder& b) {
    b.Value("m_Count", m_Count);
    b.Value("m_Speed", m_Speed);
    b.Value("m_On", m_On);
    b.Value("m_Title", m_Title);
    b.Value("m_Tint", m_Tint);
    b.Value("m_Offset", m_Offset);
    b.Value("m_Where", m_Where);
    b.Value("m_Ids", m_Ids);
    // Layouts write the lower-case words, so "fast" gives Mode::Fast.
    b.Enum("m_Mode", m_Mode, {{"slow", Mode::Slow}, {"fast", Mode::Fast}});
    b.Ref("m_Body", m_Body);
    b.Ref("m_TitleLabel", m_TitleLabel);
    b.Refs("m_Rows", m_Rows);
    b.Ref("m_Self", m_Self);
  }
  // Maps the handler names a layout may use to member functions. The table is static, built on the
  // first call, so the returned reference stays valid.
  static const HandlerTable<TestWindow>& Handlers() {
    static const HandlerTable<TestWindow> kTable{{"ClickOk", &TestWindow::ClickOk}};
    return kTable;
  }
  void ClickOk() { ++m_OkClicks; }
  // Keeps every call in order, so a pause followed by a resume reads back as true, false.
  void OnApplicationPause(bool paused) override { m_Pauses.push_back(paused); }

  int m_Count = 0;
  float m_Speed = 0.0f;
  bool m_On = false;
  std::string m_Title;
  Color m_Tint;
  Vec2 m_Offset;
  Vec3 m_Where;
  std::vector<int> m_Ids;
  Mode m_Mode = Mode::Slow;
  Node* m_Body = nullptr;
  UILabel* m_TitleLabel = nullptr;
  std::vector<Node*> m_Rows;
  Node* m_Self = nullptr;
  int m_OkClicks = 0;
  std::vector<bool> m_Pauses;
};

// A list row with a reference into itself and one handler.
class TestRow final : public Component {
 public:
  void Bind(LayoutBinder& b) {
    b.Ref("m_Label", m_Label);
    b.Ref("m_Root", m_Root);
  }
  static const HandlerTable<TestRow>& Handlers() {
    static const HandlerTable<TestRow> kTable{{"ClickRow", &TestRow::ClickRow}};
    return kTable;
  }
  void ClickRow() { ++m_Clicks; }

  UILabel* m_Label = nullptr;
  Node* m_Root = nullptr;
  int m_Clicks = 0;
};

// The string is the "type" that layouts write. This runs for each fixture object, so the same
// names are registered again for every test in a process.
inline void RegisterTestComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<TestWindow>("TestWindow");
  registry.Register<TestRow>("TestRow");
}

inline TestAppOptions FixtureOptions(bool software = false) {
  TestAppOptions options;
  options.contentRoot = std::filesystem::path(CORVINELLE_SOURCE_DIR) / "tests/ui/fixtures";
  options.softwareRenderer = software;
  return options;
}

class UITest : public ::testing::Test {
 protected:
  // The comma operator registers the components before app is constructed, so they are known by
  // the time it loads a layout.
  explicit UITest(bool software = false) : app((RegisterTestComponents(), FixtureOptions(software))) {}

  // Builds a layout from text and attaches it under the UI root.
  Node& Attach(const std::string& json) {
    // The second argument is the name shown at the start of error lines.
    LayoutResult result = app.Host().Loader().LoadText(json, "inline.json");
    if (!result.Ok()) {
      // ASSERT macros need a function returning void, so the failure is recorded and an empty node
      // stands in for the reference that must be returned.
      ADD_FAILURE() << result.ErrorText();
      return app.RootNode().CreateChild("failed");
    }
    return app.RootNode().AddChild(std::move(result.node));
  }

  TestApp app;
};

}  // namespace cv::test
