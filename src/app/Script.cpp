/*
 * Parses script text into a list of commands and a list of errors. ParseScript cuts the text into
 * lines, skips blank ones and comments, and gives each remaining line to a fresh LineParser, which
 * looks up the command and consumes its arguments from the front of the line. A bad line is
 * recorded and parsing goes on. Blocks are matched with a stack of command indices, so that each
 * if learns where its end stands.
 */
#include "app/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "app/RoomStateNames.h"

namespace cv {
namespace {

using Op = ScriptCommand::Op;

// Names are matched exactly, so "Wait" is an unknown command. A new command needs an entry here
// and a case in LineParser::Arguments.
constexpr std::array<std::pair<std::string_view, Op>, 13> kOps = {{
    {"wait", Op::Wait},
    {"wait-state", Op::WaitState},
    {"click", Op::Click},
    {"type", Op::Type},
    {"hold", Op::Hold},
    {"pause", Op::Pause},
    {"resume", Op::Resume},
    {"expect-label", Op::ExpectLabel},
    {"expect-visible", Op::ExpectVisible},
    {"screenshot", Op::Screenshot},
    {"quit", Op::Quit},
    {"if", Op::If},
    {"end", Op::End},
}};

// Names must be in lower case, because KeyFromName lowers its input before comparing.
constexpr std::array<std::pair<std::string_view, Key>, 28> kKeys = {{
    {"w", Key::W},
    {"a", Key::A},
    {"s", Key::S},
    {"d", Key::D},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"enter", Key::Enter},
    {"escape", Key::Escape},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"tab", Key::Tab},
    {"space", Key::Space},
    {"home", Key::Home},
    {"end", Key::End},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
}};

// An if whose own line is bad: it still takes its end.
constexpr std::size_t kUnreadIf = static_cast<std::size_t>(-1);

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Takes the next word (up to a space) off the front of `rest`.
std::string_view NextWord(std::string_view& rest) {
  // Leading blanks go first, so an empty word means that the line has nothing left.
  rest = TrimStart(rest);
  std::size_t end = 0;
  while (end < rest.size() && !IsSpace(rest[end])) {
    ++end;
  }
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

// Accepts a whole word that is a finite number from 0 to kMaxSeconds. "1.5" passes; "1.5s" fails
// because the parse ends before the word does.
std::optional<double> Seconds(std::string_view word) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
      value < 0.0 || value > ScriptCommand::kMaxSeconds) {
    return std::nullopt;
  }
  return value;
}

// One line's parse; the problem in `error` when it does not parse.
class LineParser {
 public:
  // Keeps a view of the line, so the text must outlive the parser; m_Source is an owned copy for
  // later messages.
  LineParser(int line, std::string_view text) : m_rest(text) {
    m_command.m_Line = line;
    m_command.m_Source = std::string(TrimEnd(TrimStart(text)));
  }

  // Works once per parser: it uses up m_rest and moves the command out at the end.
  std::optional<ScriptCommand> Parse(std::string& error) {
    const std::string_view name = NextWord(m_rest);
    const auto op = std::find_if(kOps.begin(), kOps.end(), [name](const auto& entry) { return entry.first == name; });
    if (op == kOps.end()) {
      error = "unknown command \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    m_command.m_Op = op->second;
    if (!Arguments(error)) {
      return std::nullopt;
    }
    // Leftover words are an error, except after a text argument, which has already taken the whole
    // rest.
    if (!m_textRest && !TrimStart(m_rest).empty()) {
      error = "unexpected \"" + std::string(TrimEnd(TrimStart(m_rest))) + "\" after " + std::string(name);
      return std::nullopt;
    }
    return std::move(m_command);
  }

 private:
  // Reads the arguments in the order they are written. The && chains stop at the first bad one, so
  // `error` keeps that one's message.
  bool Arguments(std::string& error) {
    switch (m_command.m_Op) {
      case Op::Wait:
        return SecondsArgument(m_command.m_Seconds, error);
      case Op::WaitState:
        return StateArgument(error) && OptionalTimeout(error);
      case Op::Click:
        return TargetArgument(error);
      case Op::Type:
        return TextRest(false, error);
      case Op::Hold:
        return KeyArgument(error) && Choice("down", "up", m_command.m_Flag, error);
      case Op::ExpectLabel:
        return TargetArgument(error) && TextRest(true, error);
      case Op::ExpectVisible:
        return TargetArgument(error) && Choice("true", "false", m_command.m_Flag, error);
      case Op::Screenshot:
        return NameArgument(error);
      case Op::If:
        return Choice("visible", "hidden", m_command.m_Flag, error) && TargetArgument(error);
      case Op::Pause:
      case Op::Resume:
      case Op::Quit:
      case Op::End:
        return true;
    }
    return false;
  }

  bool SecondsArgument(double& out, std::string& error) {
    const std::string_view word = NextWord(m_rest);
    const std::optional<double> seconds = Seconds(word);
    if (!seconds) {
      error = "\"" + std::string(word) + "\" is not a number of seconds from 0 to 3600";
      return false;
    }
    out = *seconds;
    return true;
  }

  bool StateArgument(std::string& error) {
    const std::string_view word = NextWord(m_rest);
    const std::optional<GAMEROOMSTATE> state = RoomStateFromName(word);
    if (!state) {
      error = "\"" + std::string(word) + "\" is not a room state (NONE, LOGIN, TITLE, LOBBY, SELECTCHAR, ...)";
      return false;
    }
    m_command.m_State = *state;
    return true;
  }

  // The default is set first and stays when the line ends here; a word that follows must be a
  // valid number of seconds.
  bool OptionalTimeout(std::string& error) {
    m_command.m_Seconds = ScriptCommand::kDefaultStateTimeout;
    return TrimStart(m_rest).empty() || SecondsArgument(m_command.m_Seconds, error);
  }

  // A target is a quoted path, a number taken as a widget id, or a bare word taken as a path.
  // Quotes are needed for a path with spaces or one that looks like a number.
  bool TargetArgument(std::string& error) {
    m_rest = TrimStart(m_rest);
    if (m_rest.starts_with('"')) {
      const std::size_t close = m_rest.find('"', 1);
      // The search starts after the opening quote, so a closing quote at 1 means an empty path.
      // For "Shop/Buy" it is found at 9 and the eight characters between are kept.
      if (close == std::string_view::npos || close == 1) {
        error = "a quoted path needs its closing quote and a name";
        return false;
      }
      m_command.m_Target.m_Path = std::string(m_rest.substr(1, close - 1));
      m_rest.remove_prefix(close + 1);
      return true;
    }
    const std::string_view word = NextWord(m_rest);
    if (word.empty()) {
      error = "a widget id or a node path is missing";
      return false;
    }
    int id = 0;
    const auto [end, parsed] = std::from_chars(word.data(), word.data() + word.size(), id);
    // Only a word that is a number to its end counts as an id: "12" is id 12, while "12a" is a
    // path, as is a number too large for an int.
    if (parsed == std::errc() && end == word.data() + word.size()) {
      if (id < 0) {
        error = "widget ids are 0 or more";
        return false;
      }
      m_command.m_Target.m_Id = id;
    } else {
      m_command.m_Target.m_Path = std::string(word);
    }
    return true;
  }

  // The rest of the line after one separating space, as written.
  bool TextRest(bool mayBeEmpty, std::string& error) {
    // Just one blank is dropped, so further ones belong to the text: "type" followed by two spaces
    // and "hi" types " hi".
    if (!m_rest.empty() && IsSpace(m_rest.front())) {
      m_rest.remove_prefix(1);
    }
    // An empty text is allowed for expect-label, which can thus name an empty label, but not for
    // type.
    if (m_rest.empty() && !mayBeEmpty) {
      error = "the text is missing";
      return false;
    }
    m_command.m_Text = std::string(m_rest);
    m_textRest = true;
    return true;
  }

  bool KeyArgument(std::string& error) {
    const std::string_view word = NextWord(m_rest);
    m_command.m_Key = KeyFromName(word);
    if (m_command.m_Key == Key::Unknown) {
      error = "\"" + std::string(word) + "\" is not a key (W, A, S, D, arrows Up/Down/Left/Right, Enter, Escape, ...)";
      return false;
    }
    return true;
  }

  // Stores true for the first word and false for the second; a missing word is refused like a
  // wrong one.
  bool Choice(std::string_view yes, std::string_view no, bool& out, std::string& error) {
    const std::string_view word = NextWord(m_rest);
    if (word != yes && word != no) {
      error = "expected " + std::string(yes) + " or " + std::string(no) + ", not \"" + std::string(word) + "\"";
      return false;
    }
    out = word == yes;
    return true;
  }

  bool NameArgument(std::string& error) {
    std::string name(NextWord(m_rest));
    // The ending is taken off here and put back below, so "shot" and "shot.png" both give
    // "shot.png", and ".png" alone is refused as empty.
    if (name.ends_with(".png")) {
      name.resize(name.size() - 4);
    }
    // Without slashes or a leading dot the name stays a plain file in the screenshot folder.
    const bool bare = !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
             c == '.';
    });
    if (!bare) {
      error = "a screenshot name is letters, digits, \"-\", \"_\" and \".\" (no folders)";
      return false;
    }
    m_command.m_Text = name + ".png";
    return true;
  }

  std::string_view m_rest;
  ScriptCommand m_command;
  bool m_textRest = false;  // the text argument took the rest of the line
};

}  // namespace

// Ids count from 0, so a negative one marks a target given by path.
std::string ScriptTarget::Describe() const { return m_Id >= 0 ? std::to_string(m_Id) : "\"" + m_Path + "\""; }

// Ignores case for ASCII letters without consulting the locale: "Up", "UP" and "up" are the same
// key.
Key KeyFromName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  for (const auto& [text, key] : kKeys) {
    if (text == lower) {
      return key;
    }
  }
  return Key::Unknown;
}

Script ParseScript(std::string_view text, std::string_view fileName) {
  Script script;
  const auto error = [&script, fileName](int line, const std::string& problem) {
    script.m_Errors.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " + problem);
  };
  std::vector<std::size_t> openBlocks;  // the indices of the ifs still waiting for their end
  int line = 0;
  // Runs once more when start equals the size, for the empty row after a final line break; that
  // row is skipped. An empty text passes through once in the same way.
  for (std::size_t start = 0; start <= text.size();) {
    // Without a further line break find gives npos, and min turns that into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++line;
    std::string_view row = text.substr(start, end - start);
    start = end + 1;
    // Files with CRLF line ends would otherwise carry the \r into the last argument.
    if (row.ends_with('\r')) {
      row.remove_suffix(1);
    }
    // Only the front is trimmed, as blanks at the end may belong to a text argument.
    const std::string_view content = TrimStart(row);
    if (content.empty() || content.starts_with('#')) {
      continue;
    }
    std::string problem;
    std::optional<ScriptCommand> command = LineParser(line, content).Parse(problem);
    if (!command) {
      error(line, problem);
      // NextWord shortens the view it is given, so it works on a copy of the line.
      if (std::string_view words = content; NextWord(words) == "if") {
        openBlocks.push_back(kUnreadIf);  // its end is no second error
      }
      continue;
    }
    if (command->m_Op == Op::If) {
      // The if is appended further down, so the present size is the index it will get.
      openBlocks.push_back(script.m_Commands.size());
    } else if (command->m_Op == Op::End) {
      if (openBlocks.empty()) {
        error(line, "end without an if");
        continue;
      }
      if (openBlocks.back() != kUnreadIf) {
        // Points at the end command itself, which is appended next. For if, click, end at the
        // start of a script, the if is 0 and its m_BlockEnd becomes 2.
        script.m_Commands[openBlocks.back()].m_BlockEnd = script.m_Commands.size();
      }
      // The innermost open if is closed first, which is what lets blocks nest.
      openBlocks.pop_back();
    }
    script.m_Commands.push_back(std::move(*command));
  }
  // What is still on the stack never met its end. The error names the line of the if; an unread if
  // already has its own error.
  for (const std::size_t open : openBlocks) {
    if (open != kUnreadIf) {
      error(script.m_Commands[open].m_Line, "if without its end");
    }
  }
  return script;
}

}  // namespace cv
