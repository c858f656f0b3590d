/*
 * Checks the word filter in two ways: by its answers for sample texts and by the contents of its
 * list. A text is bad as soon as a listed word occurs anywhere inside it, even within a harmless
 * word.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CommonFuctions.h"

namespace cv {
namespace {

TEST(CommonFuctions, AnyListedWordAnywhereInTheTextIsBad) {
  // Case counts: "Cassie" contains "ass" and "petit" contains "tit", but "Title" and "CASSIE"
  // pass.
  const std::pair<const char*, bool> cases[] = {
      {"Cassie", true},   {"class", true},    {"petit", true},       {"Title", false},
      {"CASSIE", false},  {"FUCK", false},    {"Corvinelle", false}, {"", false},
      {"나는병신", true}, {"ㅅㅂㄹㅁ", true}, {"18놈", true},        {"십8", true},
      {"ㄱㅐ", true},     {"c팔", true},      {"C팔", false},        {"별빛소녀", false},
  };
  for (const auto& [text, bad] : cases) {
    EXPECT_EQ(CommonFuctions::isContainBadMent(text), bad) << text;
  }
}

TEST(CommonFuctions, TheListHas391EntriesAndTheEnglishOnesInOrder) {
  const auto& list = CommonFuctions::m_BadmentList;
  EXPECT_EQ(list.size(), 391u);
  // An empty entry would be found in any text and make every name bad.
  EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](std::string_view w) { return w.empty(); }));

  std::vector<std::string_view> ascii;
  std::copy_if(list.begin(), list.end(), std::back_inserter(ascii), [](std::string_view w) {
    return std::all_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  });
  const std::vector<std::string_view> english = {"fuck", "sex",   "shit", "asshole", "ass",   "nigga", "dick",   "cock",
                                                 "tit",  "pussy", "boob", "bitch",   "whore", "bitch", "bastard"};
  // The comparison covers order and repeats, so "bitch" must stay in the list twice.
  EXPECT_EQ(ascii, english);
  for (const char* entry : {"개새끼", "병신", "미친놈", "씨발", "18놈", "십8", "ㅅㅂㄹㅁ", "ㄱㅐ", "c파", "c팔"}) {
    EXPECT_NE(std::find(list.begin(), list.end(), entry), list.end()) << entry;
  }
}

}  // namespace
}  // namespace cv
