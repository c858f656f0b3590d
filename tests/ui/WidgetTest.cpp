/*
 * Drives widgets with simulated taps, text, keys and frames and checks the state they end in, from
 * grid cells and inherited alpha to text entry, toggles, sliders, focus and particle bursts. The
 * trees come from inline JSON, and three of the tests share one form. Except in the alpha test, a
 * frame is stepped after attaching and before anything is checked, because start-up work such as
 * grid placement happens there.
 */
#include "UITestSupport.h"
#include "platform/engine/Scene.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIToggle.h"

namespace cv::test {
namespace {

using WidgetTest = UITest;

struct GridCase {
  const char* what;
  const char* settings;
  std::vector<Vec3> positions;  // of children c, a, b (b is placed after the inactive x)
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.what; }

// Cell 0 is at the grid's origin, columns go right and rows go down. With two per line and cells
// of 100 x 50, the third child lands at (0, -50); the vertical arrangement fills a column first,
// so it lands at (100, 0). Sorted by name, a and b take cells 0 and 1 and c takes the last, hence
// the 200 listed first.
const GridCase kGrids[] = {
    {"rows of two", R"("cellWidth": 100, "cellHeight": 50, "maxPerLine": 2)", {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}}},
    {"columns of two",
     R"("cellWidth": 100, "cellHeight": 50, "maxPerLine": 2, "arrangement": "vertical")",
     {{0, 0, 0}, {0, -50, 0}, {100, 0, 0}}},
    {"one line", R"("cellWidth": 100, "cellHeight": 50)", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}},
    {"sorted by name",
     R"("cellWidth": 100, "cellHeight": 50, "sorting": "alphabetic")",
     {{200, 0, 0}, {0, 0, 0}, {100, 0, 0}}},
};

class GridTest : public UITest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, RepositionPlacesActiveChildrenInCells) {
  const GridCase& c = GetParam();
  Node& grid = Attach(std::string(R"({"name": "Grid", "components": [{"type": "UIGrid", )") + c.settings +
                      R"(}], "children": [{"name": "c", "pos": [5, 5, 3]}, {"name": "a"},
                          {"name": "x", "active": false, "pos": [7, 7]}, {"name": "b"}]})");
  app.StepFrames(1);  // Start repositions
  // Placement replaces x and y but keeps z: c starts at (5, 5, 3), so 3 is added to its expected
  // cell.
  EXPECT_EQ(grid.Find("c")->localPosition, (c.positions[0] + Vec3{0, 0, 3})) << c.what;
  EXPECT_EQ(grid.Find("a")->localPosition, c.positions[1]) << c.what;
  EXPECT_EQ(grid.Find("b")->localPosition, c.positions[2]) << c.what;
  // The inactive child takes no cell and is not moved.
  EXPECT_EQ(grid.Find("x")->localPosition, (Vec3{7, 7, 0}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, GridTest, ::testing::ValuesIn(kGrids));

TEST_F(WidgetTest, PanelAndWidgetAlphaMultiplyDown) {
  Node& root = Attach(R"({"name": "P", "components": [{"type": "UIPanel", "alpha": 0.5}], "children": [
      {"name": "W", "components": [{"type": "UISprite", "sprite": "white", "alpha": 0.5}], "children": [
        {"name": "L", "components": [{"type": "UILabel", "text": "x", "size": [10, 10]}]}]}]})");
  Node& label = *root.Find("W/L");
  // The panel's 0.5 times the sprite's 0.5 gives 0.25; the label sets no alpha and does not lower
  // the result.
  EXPECT_FLOAT_EQ(EffectiveAlpha(label), 0.25f);
  EXPECT_TRUE(TestApp::IsVisible(&label));
  root.GetComponent<UIPanel>()->SetAlpha(0.0f);
  EXPECT_FALSE(TestApp::IsVisible(&label));
  // Restored first, so that only the inactive parent can hide the label in the last check.
  root.GetComponent<UIPanel>()->SetAlpha(1.0f);
  root.Find("W")->SetActive(false);
  EXPECT_FALSE(TestApp::IsVisible(&label));
}

// Positions are relative to the centre of a 720 x 1280 screen with y up, while taps count from the
// top left with y down: Volume at (0, -200) is tapped at y = 640 + 200. Sound and Music each carry
// a toggle and a button on one node, so a single click reaches both. The handler of Off names no
// target and is found on the form's TestWindow.
constexpr const char* kForm = R"({"name": "Form", "components": [{"type": "TestWindow"}], "children": [
  {"name": "Name", "pos": [0, 200], "components": [{"type": "UISprite", "sprite": "white", "size": [400, 60]},
    {"type": "UIInput", "label": "Text", "characterLimit": 4, "defaultText": "Your name"}],
    "children": [{"name": "Text", "components": [{"type": "UILabel", "size": [380, 50]}]}]},
  {"name": "Sound", "pos": [-100, 0], "components": [{"type": "UISprite", "sprite": "white", "size": [80, 80]},
    {"type": "UIToggle", "group": 1, "value": true, "checkmark": "Check"}, {"type": "UIButton"}],
    "children": [{"name": "Check", "components": [{"type": "UISprite", "sprite": "white", "size": [40, 40]}]}]},
  {"name": "Music", "pos": [100, 0], "components": [{"type": "UISprite", "sprite": "white", "size": [80, 80]},
    {"type": "UIToggle", "group": 1, "checkmark": "Check"}, {"type": "UIButton"}],
    "children": [{"name": "Check", "components": [{"type": "UISprite", "sprite": "white", "size": [40, 40]}]}]},
  {"name": "Volume", "pos": [0, -200], "components": [{"type": "UISprite", "sprite": "white", "size": [400, 40]},
    {"type": "UISlider", "foreground": "Fill", "thumb": "Thumb"}],
    "children": [{"name": "Fill", "components": [{"type": "UISprite", "sprite": "white", "size": [400, 40], "spriteType": "filled"}]},
                 {"name": "Thumb"}]},
  {"name": "Off", "pos": [0, -400], "components": [{"type": "UISprite", "sprite": "white", "size": [200, 80]},
    {"type": "UIButton", "isEnabled": false, "onClick": {"handler": "ClickOk"}}]}]})";

TEST_F(WidgetTest, InputTakesTypedTextAndKoreanCompositionUpToItsLimit) {
  Node& form = Attach(kForm);
  auto* input = form.Find("Name")->GetComponent<UIInput>();
  const std::string labelPath = "UI Root (2D)/Form/Name/Text";
  app.StepFrames(1);
  // The default text is only displayed; the value is still empty below.
  EXPECT_EQ(app.LabelText(labelPath), "Your name");
  int changes = 0;
  int submits = 0;
  input->OnChangeEvent().Add([&changes] { ++changes; });
  input->OnSubmitEvent().Add([&submits] { ++submits; });

  app.Type("ignored");  // nothing is focused yet
  EXPECT_EQ(input->Value(), "");
  ASSERT_TRUE(app.Click("UI Root (2D)/Form/Name"));
  EXPECT_TRUE(input->IsFocused());
  EXPECT_TRUE(app.Input().IsTextInputActive());
  app.Type("안녕");
  // Composed text is a syllable still being entered. It shows in the label inside a colour tag but
  // joins the value only once it is typed.
  app.Compose("하");
  EXPECT_EQ(input->Value(), "안녕");
  EXPECT_NE(app.LabelText(labelPath).find("안녕[8888ff]하[-]"), std::string::npos);
  app.Type("하");
  // Three characters are in, so only the first of these fits. The limit counts characters, not
  // bytes: each Hangul syllable here takes three bytes in UTF-8.
  app.Type("세요!");  // only what fits the limit of four characters
  EXPECT_EQ(input->Value(), "안녕하세");
  app.PressKey(Key::Backspace);
  EXPECT_EQ(input->Value(), "안녕하");
  app.PressKey(Key::Enter);
  EXPECT_EQ(submits, 1);
  // The four are the first two syllables typed together, the third, the one that still fitted, and
  // the backspace. Composing and Enter do not count.
  EXPECT_EQ(changes, 4);

  // Screen (20, 20) is world (-340, 620), outside all the widgets of the form.
  app.Tap({20, 20});  // elsewhere: focus goes
  EXPECT_FALSE(input->IsFocused());
  EXPECT_FALSE(app.Input().IsTextInputActive());
  EXPECT_EQ(app.LabelText(labelPath), "안녕하");
}

TEST_F(WidgetTest, TogglesSlidersAndDisabledButtons) {
  Node& form = Attach(kForm);
  app.StepFrames(1);
  auto* sound = form.Find("Sound")->GetComponent<UIToggle>();
  auto* music = form.Find("Music")->GetComponent<UIToggle>();
  bool musicInHandler = false;
  // Reads the toggle during the click itself, which shows whether it changes before the button's
  // handlers run.
  form.Find("Music")->GetComponent<UIButton>()->OnClickEvent().Add([&] { musicInHandler = music->Value(); });
  EXPECT_FLOAT_EQ(form.Find("Sound/Check")->GetComponent<UISprite>()->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(form.Find("Music/Check")->GetComponent<UISprite>()->Alpha(), 0.0f);

  ASSERT_TRUE(app.Click("UI Root (2D)/Form/Music"));
  EXPECT_TRUE(music->Value());
  EXPECT_TRUE(musicInHandler);   // button handlers see the new state
  EXPECT_FALSE(sound->Value());  // same group
  EXPECT_FLOAT_EQ(form.Find("Sound/Check")->GetComponent<UISprite>()->Alpha(), 0.0f);
  ASSERT_TRUE(app.Click("UI Root (2D)/Form/Music"));
  EXPECT_TRUE(music->Value());  // a group keeps one on

  auto* slider = form.Find("Volume")->GetComponent<UISlider>();
  // The track runs from x = -200 to 200 and the tap lands at x = 100, so the value is (100 + 200)
  // / 400 = 0.75. Fill and thumb follow it.
  app.Tap({360 + 100, 640 + 200});  // three quarters along
  EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
  EXPECT_NEAR(form.Find("Volume/Fill")->GetComponent<UISprite>()->FillAmount(), 0.75f, 0.01f);
  EXPECT_NEAR(form.Find("Volume/Thumb")->localPosition.x, 100.0f, 1.0f);
  // The value follows the pointer, not the distance moved: the drag starts at the centre and ends
  // at x = -150, giving (-150 + 200) / 400 = 0.125.
  ASSERT_TRUE(app.Drag("UI Root (2D)/Form/Volume", {-150, 0}));
  EXPECT_NEAR(slider->Value(), 0.125f, 0.01f);

  // Click returns true for the disabled button as well; the count of 0 shows that its handler did
  // not run.
  ASSERT_TRUE(app.Click("UI Root (2D)/Form/Off"));
  EXPECT_EQ(form.GetComponent<TestWindow>()->m_OkClicks, 0);
  form.Find("Off")->GetComponent<UIButton>()->SetButtonEnabled(true);
  ASSERT_TRUE(app.Click("UI Root (2D)/Form/Off"));
  EXPECT_EQ(form.GetComponent<TestWindow>()->m_OkClicks, 1);
}

TEST_F(WidgetTest, FocusChangesPauseTheSceneAndKeysAreReadable) {
  Node& form = Attach(kForm);
  app.StepFrames(1);
  app.SetFocus(false);
  app.SetFocus(true);
  // Losing focus pauses with true and regaining it sends false. Exactly two entries also means
  // that start-up sent none.
  EXPECT_EQ(form.GetComponent<TestWindow>()->m_Pauses, (std::vector<bool>{true, false}));

  const Keyboard& keys = app.Host().System().GetKeyboard();
  app.HoldKey(Key::W, true);
  EXPECT_TRUE(keys.IsDown(Key::W));
  EXPECT_TRUE(keys.WentDown(Key::W));
  EXPECT_FALSE(keys.IsDown(Key::A));
  // The press counts as new only until the next frame, while the key stays down until it is
  // released.
  app.StepFrames(1);
  EXPECT_TRUE(keys.IsDown(Key::W));
  EXPECT_FALSE(keys.WentDown(Key::W));
  app.HoldKey(Key::W, false);
  EXPECT_FALSE(keys.IsDown(Key::W));
  EXPECT_TRUE(keys.WentUp(Key::W));
}

TEST_F(WidgetTest, ParticleBurstsEmitTheirCountAndDie) {
  // Each burst is a time and a count, 12 at 0 s and 3 at 0.5 s. Every particle lives 0.4 s, so the
  // bursts never overlap and each count can be checked alone.
  Node& fx = Attach(R"({"name": "Fx", "components": [{"type": "ParticleSystem", "sprite": "white",
      "bursts": [[0, 12], [0.5, 3]], "lifetime": [0.4, 0.4], "duration": 1}]})");
  auto* particles = fx.GetComponent<ParticleSystem>();
  app.StepFrames(2);
  EXPECT_EQ(particles->ParticleCount(), 12u);
  app.StepSeconds(0.5);
  EXPECT_EQ(particles->ParticleCount(), 3u);  // the first burst has died, the second is alive
  // Now past 1.5 s, beyond the duration of 1 s and the last death at about 0.9 s.
  app.StepSeconds(1.0);
  EXPECT_EQ(particles->ParticleCount(), 0u);
  EXPECT_FALSE(particles->IsAlive());
  // Play starts the finished system again and uses the edited count, 5 in place of 12.
  particles->Bursts()[0].count = 5;
  particles->Play();
  app.StepFrames(1);
  EXPECT_EQ(particles->ParticleCount(), 5u);
}

}  // namespace
}  // namespace cv::test
