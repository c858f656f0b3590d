// The script language: every command and its arguments, comments and blank lines, and the errors of
// bad lines with their line numbers.
#include <gtest/gtest.h>

#include "app/Script.h"

namespace cv::test {
namespace {

using Op = ScriptCommand::Op;

TEST(Script, ReadsEveryCommand) {
  const Script script = ParseScript(
      "# a session\r\n"
      "\n"
      "wait 1.5\n"
      "  wait-state LOBBY\n"
      "wait-state TITLE 4\n"
      "click 403\n"
      "click \"UI Root (2D)/Main/MessageBox/Panel  400\"\n"
      "type 안녕 하세요 \n"
      "hold w down\n"
      "hold Enter up\n"
      "pause\n"
      "resume\n"
      "expect-label 405 ban user  .x\n"
      "expect-label 405\n"
      "expect-visible Main/LoginWindow false\n"
      "screenshot lobby_state\n"
      "screenshot title.png\n"
      "quit\n",
      "s.txt");
  ASSERT_TRUE(script.Ok()) << script.m_Errors.front();
  const std::vector<ScriptCommand>& c = script.m_Commands;
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[0].m_Line, 3);
  EXPECT_EQ(c[0].m_Op, Op::Wait);
  EXPECT_DOUBLE_EQ(c[0].m_Seconds, 1.5);
  EXPECT_EQ(c[1].m_State, GAMEROOMSTATE::LOBBY);
  // Without a number the wait gets the default time-out; the next command gives its own, 4 s.
  EXPECT_DOUBLE_EQ(c[1].m_Seconds, ScriptCommand::kDefaultStateTimeout);
  // The source text is kept without its indentation, ready to be quoted in messages.
  EXPECT_EQ(c[1].m_Source, "wait-state LOBBY");
  EXPECT_DOUBLE_EQ(c[2].m_Seconds, 4.0);
  // A target made of digits is an id, anything else a path. Quotes are needed for a path with
  // spaces; they are removed, while the double space inside stays.
  EXPECT_EQ(c[3].m_Target.m_Id, 403);
  EXPECT_EQ(c[4].m_Target.m_Path, "UI Root (2D)/Main/MessageBox/Panel  400");
  // Text to type is taken as it stands up to the end of the line, including the trailing space.
  EXPECT_EQ(c[5].m_Text, "안녕 하세요 ");
  // Key names ignore case here ("w" gives Key::W), unlike room states, where "lobby" is refused.
  // The flag is true for down and false for up.
  EXPECT_EQ(c[6].m_Key, Key::W);
  EXPECT_TRUE(c[6].m_Flag);
  EXPECT_EQ(c[7].m_Key, Key::Enter);
  EXPECT_FALSE(c[7].m_Flag);
  EXPECT_EQ(c[8].m_Op, Op::Pause);
  EXPECT_EQ(c[9].m_Op, Op::Resume);
  EXPECT_EQ(c[10].m_Text, "ban user  .x");
  // A label may be expected to be empty, so the missing text is no error here, whereas type
  // without a text is one.
  EXPECT_EQ(c[11].m_Text, "");
  EXPECT_EQ(c[12].m_Target.m_Path, "Main/LoginWindow");
  EXPECT_FALSE(c[12].m_Flag);
  // ".png" is added only when the name lacks it, so both ways of writing the name end the same.
  EXPECT_EQ(c[13].m_Text, "lobby_state.png");
  EXPECT_EQ(c[14].m_Text, "title.png");
  EXPECT_EQ(c[15].m_Op, Op::Quit);
  EXPECT_EQ(c[15].m_Line, 18);
}

TEST(Script, NamesEveryBadLineAndWhatIsWrong) {
  // The if cases bring their own end, so that only the fault in the first line is left to report.
  // A wrong if must still open its block, or its end would be a second error.
  const std::pair<std::string, std::string> cases[] = {
      {"frobnicate", "unknown command \"frobnicate\""},
      {"wait", "\"\" is not a number of seconds"},
      {"wait soon", "\"soon\" is not a number of seconds"},
      {"wait -1", "\"-1\" is not a number of seconds"},
      {"wait 4000", "\"4000\" is not a number of seconds"},
      {"wait-state LOBY", "\"LOBY\" is not a room state"},
      {"wait-state lobby", "\"lobby\" is not a room state"},
      {"wait-state LOBBY x", "\"x\" is not a number of seconds"},
      {"click", "a widget id or a node path is missing"},
      {"click \"UI Root", "closing quote"},
      {"click 4 5", "unexpected \"5\" after click"},
      {"type", "the text is missing"},
      {"hold Q down", "\"Q\" is not a key"},
      {"hold W sideways", "expected down or up, not \"sideways\""},
      {"expect-visible 102 maybe", "expected true or false"},
      {"screenshot ../escape", "a screenshot name is"},
      {"screenshot", "a screenshot name is"},
      {"quit now", "unexpected \"now\" after quit"},
      {"if shown 102\nend", "expected visible or hidden, not \"shown\""},
      {"if visible\nend", "a widget id or a node path is missing"},
      {"if hidden 102 true\nend", "unexpected \"true\" after if"},
      {"end", "end without an if"},
      {"if visible 102", "if without its end"},
  };
  for (const auto& [line, problem] : cases) {
    const Script script = ParseScript("# first\n" + line + "\n", "bad.txt");
    ASSERT_EQ(script.m_Errors.size(), 1u) << line;
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(script.m_Errors[0].rfind("bad.txt:2: ", 0), 0u) << script.m_Errors[0];
    EXPECT_NE(script.m_Errors[0].find(problem), std::string::npos) << script.m_Errors[0];
  }
  const Script several = ParseScript("wait x\nquit\nclick\n", "s.txt");
  EXPECT_EQ(several.m_Errors, (std::vector<std::string>{"s.txt:1: \"x\" is not a number of seconds from 0 to 3600",
                                                        "s.txt:3: a widget id or a node path is missing"}));
}

TEST(Script, EachIfKnowsWhereItsBlockEnds) {
  const Script script = ParseScript(
      "if visible 102\n"
      "  click 102\n"
      "  if hidden \"UI Root (2D)/Main/LobbyWindow\"\n"
      "  end\n"
      "end\n"
      "quit\n",
      "s.txt");
  ASSERT_TRUE(script.Ok()) << script.m_Errors.front();
  const std::vector<ScriptCommand>& c = script.m_Commands;
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].m_Op, Op::If);
  EXPECT_TRUE(c[0].m_Flag);
  EXPECT_EQ(c[0].m_Target.m_Id, 102);
  EXPECT_EQ(c[0].m_BlockEnd, 4u);
  EXPECT_FALSE(c[2].m_Flag);
  EXPECT_EQ(c[2].m_Target.m_Path, "UI Root (2D)/Main/LobbyWindow");
  EXPECT_EQ(c[2].m_BlockEnd, 3u);
  EXPECT_EQ(c[3].m_Op, Op::End);
}

}  // namespace
}  // namespace cv::test
