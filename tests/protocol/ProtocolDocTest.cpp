// docs/protocol.md against the protocol definition: every command it documents exists, with the same
// keys in the same order and, table by table, the same record fields at the same positions.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/CommandIndex.h"

namespace cv::protocol {
namespace {

struct DocumentedCommand {
  std::string m_Name;
  int m_Line = 0;
  std::vector<std::string> m_Keys;
  std::vector<std::map<int, std::string>> m_Tables;  // per table: field position -> name
};

// The text between backquotes at `pos`; `pos` moves past the closing one.
std::string Quoted(const std::string& text, std::size_t& pos) {
  const std::size_t end = text.find('`', pos + 1);
  const std::string quoted = text.substr(pos + 1, end - pos - 1);
  pos = end;
  return quoted;
}

// The quoted names of a "Keys ..." sentence, leaving out what stands in parentheses.
std::vector<std::string> KeysOf(const std::string& paragraph) {
  std::vector<std::string> keys;
  int depth = 0;
  for (std::size_t pos = paragraph.find("Keys"); pos < paragraph.size(); ++pos) {
    const char c = paragraph[pos];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == '`') {
      std::string name = Quoted(paragraph, pos);
      if (depth == 0) {
        keys.push_back(std::move(name));
      }
    } else if (c == '.' && depth == 0 && (pos + 1 == paragraph.size() || paragraph[pos + 1] == ' ')) {
      break;
    }
  }
  return keys;
}

// A table row's (position, field name) pairs: cells "n" then "`Name`..." (one pair or two per row).
void AddRow(const std::string& row, std::map<int, std::string>& table) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    cells.push_back(cell);
  }
  for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
    const std::size_t digit = cells[i].find_first_not_of(' ');
    std::size_t quote = cells[i + 1].find('`');
    if (digit == std::string::npos || !std::isdigit(static_cast<unsigned char>(cells[i][digit])) ||
        quote == std::string::npos) {
      continue;  // a header, a separator or a table of something else
    }
    table[std::stoi(cells[i].substr(digit))] = Quoted(cells[i + 1], quote);
  }
}

std::vector<DocumentedCommand> ReadDocs(const std::string& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file.good()) << "cannot read " << path;
  std::vector<DocumentedCommand> commands;
  std::string paragraph;
  bool inTable = false;
  int lineNumber = 0;
  const auto endParagraph = [&] {
    if (!commands.empty() && paragraph.find("Keys") != std::string::npos && commands.back().m_Keys.empty()) {
      commands.back().m_Keys = KeysOf(paragraph);
    }
    paragraph.clear();
  };
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    if (line.rfind("## ", 0) == 0 || line.rfind("### ", 0) == 0) {
      endParagraph();
      inTable = false;
      // Every section starts an entry; those that are no command are dropped at the end.
      const bool isCommand = line.rfind("### `", 0) == 0;
      commands.push_back({isCommand ? line.substr(5, line.rfind('`') - 5) : "", lineNumber, {}, {}});
      continue;
    }
    if (line.rfind('|', 0) == 0) {
      if (commands.empty()) {
        continue;
      }
      if (!inTable) {
        commands.back().m_Tables.emplace_back();
      }
      inTable = true;
      AddRow(line, commands.back().m_Tables.back());
      continue;
    }
    inTable = false;
    if (line.empty()) {
      endParagraph();
    } else {
      paragraph += (paragraph.empty() ? "" : " ") + line;
    }
  }
  endParagraph();
  std::erase_if(commands, [](const DocumentedCommand& c) { return c.m_Name.empty(); });
  return commands;
}

TEST(ProtocolDoc, DocumentsCommandsAsTheProtocolDefinesThem) {
  const std::string path = CORVINELLE_SOURCE_DIR "/docs/protocol.md";
  const std::vector<DocumentedCommand> documented = ReadDocs(path);
  ASSERT_GE(documented.size(), 7u) << "the commands of " << path << " were not found";
  for (const DocumentedCommand& doc : documented) {
    const std::string where = path + ":" + std::to_string(doc.m_Line) + " (" + doc.m_Name + ")";
    const CommandInfo* command = FindCommand(doc.m_Name);
    ASSERT_NE(command, nullptr) << where << ": not a command of the protocol";

    const std::vector<std::string> keys(command->m_Keys.begin(), command->m_Keys.end());
    EXPECT_EQ(doc.m_Keys, keys) << where << ": the keys";

    ASSERT_EQ(doc.m_Tables.size(), command->m_Records.size()) << where << ": one table per kind of record";
    for (std::size_t t = 0; t < doc.m_Tables.size(); ++t) {
      std::map<int, std::string> expected;
      for (std::size_t i = 0; i < command->m_Records[t].size(); ++i) {
        expected[static_cast<int>(i)] = std::string(command->m_Records[t][i]);
      }
      EXPECT_EQ(doc.m_Tables[t], expected) << where << ": the fields of record table " << t;
    }
  }
}

}  // namespace
}  // namespace cv::protocol
