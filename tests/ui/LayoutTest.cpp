#include "UITestSupport.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/WidgetID.h"

namespace cv::test {
namespace {

using LayoutTest = UITest;

TEST_F(LayoutTest, BindsValuesReferencesIdsAndIncludes) {
  Node* window = app.Load("test_window");
  ASSERT_NE(window, nullptr);
  const auto* w = window->GetComponent<TestWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_Count, 7);
  EXPECT_FLOAT_EQ(w->m_Speed, 2.5f);
  EXPECT_TRUE(w->m_On);
  EXPECT_EQ(w->m_Title, "안녕");
  EXPECT_EQ(w->m_Tint, (Color{255, 128, 0, 64}));
  EXPECT_EQ(w->m_Offset, (Vec2{3, -4}));
  EXPECT_EQ(w->m_Where, (Vec3{1, 2, 3}));
  EXPECT_EQ(w->m_Ids, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(w->m_Mode, Mode::Fast);
  EXPECT_EQ(w->m_Body, window->Find("Body"));
  EXPECT_EQ(w->m_TitleLabel, window->Find("Body/Title")->GetComponent<UILabel>());
  EXPECT_EQ(w->m_Rows, (std::vector<Node*>{window->Find("Body/List"), window->Find("Footer")}));
  EXPECT_EQ(w->m_Self, window);

  EXPECT_EQ(window->GetComponent<WidgetID>()->m_ID, 100);
  EXPECT_EQ(app.FindById(101), window->Find("Body/Ok"));
  EXPECT_EQ(window->Find("Body/Title")->localPosition, (Vec3{0, 200, 0}));
  const auto* panel = window->Find("Body")->GetComponent<UIPanel>();
  EXPECT_EQ(panel->Depth(), 3);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);
  EXPECT_EQ(app.LabelText("UI Root (2D)/Window/Body/Title"), "Hello");

  // The included row keeps the including node's name and transform and its own references.
  Node* footer = window->Find("Footer");
  EXPECT_FALSE(footer->ActiveSelf());
  EXPECT_EQ(footer->localPosition, (Vec3{0, -500, 0}));
  const auto* row = footer->GetComponent<TestRow>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_Label, footer->Find("Label")->GetComponent<UILabel>());
  EXPECT_EQ(row->m_Root, footer);

  // The handler named in the layout runs on a real click.
  ASSERT_TRUE(app.Click(101));
  EXPECT_EQ(w->m_OkClicks, 1);
}

TEST_F(LayoutTest, InstantiateBuildsAFreshCopyFromTheDescription) {
  Node* window = app.Load("test_window");
  ASSERT_NE(window, nullptr);
  Node& list = *window->Find("Body/List");
  Node& rowTemplate = *list.Find("RowTemplate");
  EXPECT_FALSE(rowTemplate.ActiveSelf());

  // Live changes to the template do not reach new copies.
  rowTemplate.GetComponent<TestRow>()->m_Label->SetText("changed");
  rowTemplate.GetComponent<TestRow>()->m_Clicks = 5;
  rowTemplate.Find("Button")->localPosition.x = 999.0f;

  Node* first = Instantiate(rowTemplate, list);
  Node* second = Instantiate(rowTemplate, list);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_EQ(first->Parent(), &list);
  const auto* row = first->GetComponent<TestRow>();
  EXPECT_EQ(row->m_Clicks, 0);
  EXPECT_EQ(row->m_Label, first->Find("Label")->GetComponent<UILabel>());
  EXPECT_EQ(row->m_Label->Text(), "row");
  EXPECT_EQ(row->m_Root, first);
  EXPECT_FLOAT_EQ(first->Find("Button")->localPosition.x, 150.0f);
  EXPECT_FALSE(rowTemplate.ActiveSelf());

  // The grid places the copies and skips the hidden template.
  list.GetComponent<UIGrid>()->Reposition();
  EXPECT_EQ(first->localPosition, (Vec3{0, 0, 0}));
  EXPECT_EQ(second->localPosition, (Vec3{0, -100, 0}));

  // The copy's button calls its own row twice: once through "..", once through "/".
  app.StepFrames(1);
  ASSERT_TRUE(app.Click(*first->Find("Button")));
  EXPECT_EQ(first->GetComponent<TestRow>()->m_Clicks, 2);
  EXPECT_EQ(second->GetComponent<TestRow>()->m_Clicks, 0);

  // A copy can be instantiated again only from a template.
  const LogCapture log;
  EXPECT_EQ(Instantiate(*first, list), nullptr);
  EXPECT_TRUE(log.Contains("is not a layout template"));
}

TEST_F(LayoutTest, HandlersWireByNameAtRunTime) {
  Node* window = app.Load("test_window");
  ASSERT_NE(window, nullptr);
  auto* button = window->Find("Body/Ok")->GetComponent<UIButton>();
  const LogCapture log;
  EXPECT_TRUE(button->OnClickEvent().Add(*window, "ClickOk"));
  EXPECT_FALSE(button->OnClickEvent().Add(*window, "ClickNope"));
  EXPECT_TRUE(log.Contains("ClickNope"));
  button->Click();
  EXPECT_EQ(window->GetComponent<TestWindow>()->m_OkClicks, 2);  // the layout's call and this one
}

}  // namespace
}  // namespace cv::test
