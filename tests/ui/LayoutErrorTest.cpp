/*
 * Checks that a faulty layout is refused as a whole and that the error text names the file, the
 * node and the fault. A table pairs small JSON texts with the messages they must give, and one
 * parameterized test passes each text straight to the loader. A plain test then covers a layout
 * with two faults and fixture files that include each other.
 */
#include "UITestSupport.h"

namespace cv::test {
namespace {

struct BadLayout {
  const char* what;
  const char* json;
  const char* error;  // the whole error line after "inline/bad.json: "
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so it must
// stay in the same namespace as the struct. Without it a case would be printed as raw bytes.
void PrintTo(const BadLayout& c, std::ostream* os) { *os << c.what; }

// Where a message begins with a path, it runs from the layout's root node: a fault in child B of W
// starts with "W/B: ". A child without a name is reported under its parent, and text that does not
// parse has no path.
const BadLayout kBadLayouts[] = {
    {"unknown component", R"({"name": "W", "children": [{"name": "B", "components": [{"type": "UINope"}]}]})",
     R"(W/B: unknown component type "UINope")"},
    {"unknown field", R"({"name": "W", "components": [{"type": "UISprite", "spriteNmae": "x"}]})",
     R"(W: UISprite has no field "spriteNmae")"},
    {"bad value", R"({"name": "W", "components": [{"type": "UISprite", "size": "big"}]})",
     R"(W: UISprite.size: expected [x, y], got "big")"},
    {"bad name in an enum", R"({"name": "W", "components": [{"type": "UILabel", "alignment": "middle"}]})",
     R"(W: UILabel.alignment: expected one of "left", "center", "right", got "middle")"},
    {"bad colour", R"({"name": "W", "components": [{"type": "UISprite", "color": "#12"}]})",
     R"(W: UISprite.color: expected a colour "#rrggbb" or "#rrggbbaa", got "#12")"},
    {"integer wanted", R"({"name": "W", "components": [{"type": "WidgetID", "id": 1.5}]})",
     R"(W: WidgetID.id: expected an integer, got 1.5)"},
    {"unresolved reference", R"({"name": "W", "components": [{"type": "TestWindow", "m_Body": "Nope"}]})",
     R"(W: TestWindow.m_Body: no node at "Nope")"},
    {"reference without the component", R"({"name": "W", "components": [{"type": "TestWindow", "m_TitleLabel": "."}]})",
     R"(W: TestWindow.m_TitleLabel: "." has no UILabel)"},
    {"unknown handler", R"({"name": "W", "components": [{"type": "TestWindow"}], "children": [{"name": "B",
       "components": [{"type": "UIButton", "onClick": {"target": "/", "component": "TestWindow", "handler": "ClickNope"}}]}]})",
     R"(W/B: UIButton has no handler "ClickNope" on TestWindow)"},
    {"handler nobody has",
     R"({"name": "W", "components": [{"type": "UIButton", "onClick": {"handler": "ClickNope"}}]})",
     R"(W: UIButton has no handler "ClickNope" on any component of "/")"},
    {"handler target missing",
     R"({"name": "W", "components": [{"type": "UIButton", "onClick": {"target": "X", "handler": "ClickOk"}}]})",
     R"(W: UIButton: no handler target at "X")"},
    {"unknown node key", R"({"name": "W", "colour": 1})", R"(W: unknown node key "colour")"},
    {"node without a name", R"({"name": "W", "children": [{"pos": [0, 0]}]})",
     R"(W: a node needs a "name" (a string without '/'))"},
    {"include not found", R"({"name": "W", "children": [{"name": "I", "include": "test_nope"}]})",
     R"(W/I: no layout "test_nope" in fixtures/layouts or fixtures/prefabs)"},
    {"include beside children", R"({"name": "W", "include": "test_row", "children": []})",
     R"(W: "include" stands in place of "components" and "children")"},
    {"bad JSON", R"({"name": "W",)", "not valid JSON"},
};

class LayoutErrorTest : public UITest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(LayoutErrorTest, NamesTheFileAndNodeAndFailsTheWholeLoad) {
  const BadLayout& bad = GetParam();
  const LayoutResult result = app.Host().Loader().LoadText(bad.json, "inline/bad.json");
  EXPECT_FALSE(result.Ok()) << bad.what;
  // No partial tree is handed out, even when only a child is at fault as in the "W/B" cases.
  EXPECT_EQ(result.node, nullptr);
  // A substring search: the file name, the separator and the message must stand together, but
  // other text around them is allowed.
  EXPECT_NE(result.ErrorText().find(std::string("inline/bad.json: ") + bad.error), std::string::npos)
      << bad.what << "\n"
      << result.ErrorText();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutErrorTest, ::testing::ValuesIn(kBadLayouts));

TEST_F(UITest, EveryErrorIsReportedAndIncludeCyclesAreFound) {
  const LayoutResult several = app.Host().Loader().LoadText(
      R"({"name": "W", "components": [{"type": "UINope"}, {"type": "UISprite", "size": 3}]})", "inline/bad.json");
  // One node holds both faults, an unknown type and a number given as a size. Loading goes on
  // after the first, so both are listed.
  EXPECT_EQ(several.errors.size(), 2u) << several.ErrorText();

  // Must exist before the load, or the message logged during it would be missed.
  const LogCapture log;
  EXPECT_EQ(app.Load("test_cycle_a"), nullptr);
  // Stops the test on an empty list, since the next check reads element 0.
  ASSERT_EQ(app.LastErrors().size(), 1u);
  // The error is placed at the include that closes the loop, in the second file, and the chain
  // spells out the whole way round.
  EXPECT_EQ(app.LastErrors()[0].Text(),
            "fixtures/layouts/test_cycle_b.json: B/Inner: layouts include each other: "
            "test_cycle_a -> test_cycle_b -> test_cycle_a");
  EXPECT_TRUE(log.Contains("layouts include each other"));
}

}  // namespace
}  // namespace cv::test
