// Checks the shipped content as a whole: every table loads, the rows other code reads by position
// are where it expects them, and every sprite, drawing and sound a row or the code names exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/GameTableManager.h"
#include "data/TableText.h"

namespace cv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(CORVINELLE_SOURCE_DIR) / "content";

// The name carries no extension, and either format will do. Only the presence of the file is
// checked, not whether it can be drawn.
bool SpriteExists(const std::string& name) {
  return fs::exists(kContent / "sprites" / (name + ".svg")) || fs::exists(kContent / "sprites" / (name + ".png"));
}
bool PrefabExists(const std::string& name) { return fs::exists(kContent / "prefabs" / (name + ".json")); }
bool SoundExists(const std::string& name) { return fs::exists(kContent / "sounds" / (name + ".wav")); }

// The tables are loaded once for the whole suite and shared by its tests, so a test must only read
// them. A change made in one test would be seen by those that run after it.
class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables = std::make_unique<GameTableManager>(ContentFolderTextSource(kContent));
    // The error is kept instead of asserted here, so that EveryTableLoads can report its message.
    loadError = tables->LoadGameTable();
  }
  // Static members outlive the suite, so the tables are released here and not at program exit.
  static void TearDownTestSuite() { tables.reset(); }

  static inline std::unique_ptr<GameTableManager> tables;
  static inline std::optional<TableError> loadError;
};

TEST_F(ShippedContent, EveryTableLoads) {
  ASSERT_FALSE(loadError.has_value()) << loadError->m_Message;
  EXPECT_TRUE(tables->m_LoadTable);
  EXPECT_GE(tables->m_ITM.size(), 400u);
}

// Other code uses the slot number as a position in this table, so row i must carry index i. A
// moved or missing row would shift the slots after it.
TEST_F(ShippedContent, CategoryRowsAreTheThirtyThreeSlotsInOrder) {
  ASSERT_EQ(tables->m_CAT.size(), 33u);
  for (std::size_t i = 0; i < tables->m_CAT.size(); ++i) {
    ASSERT_NE(tables->m_CAT[i], nullptr) << i;
    EXPECT_EQ(tables->m_CAT[i]->m_Index, static_cast<int>(i));
    const int def = tables->m_CAT[i]->m_DefaultItemIndex;
    // -1 marks a slot without a default. Any other value must lead to an existing item of the same
    // slot with buy type 0.
    if (def != -1) {
      const ItemTable* item = tables->Find_ITM_Table(def);
      ASSERT_NE(item, nullptr) << "default of slot " << i;
      EXPECT_EQ(item->Category, static_cast<int>(i));
      EXPECT_EQ(item->m_BuyType, 0) << "a default must be owned by everyone";
    }
  }
}

TEST_F(ShippedContent, ShownCategoriesHaveEnoughItemsAndPairsMatch) {
  // Counts the shown items of each slot. A slot without any reads as 0 through operator[], so the
  // check below fails with its number instead of throwing.
  std::map<int, int> shownItems;
  for (const auto& item : tables->m_ITM) {
    if (item && item->m_isShow != 0) {
      ++shownItems[item->Category];
    }
  }
  for (const auto& cat : tables->m_CAT) {
    if (cat->m_isShow != 0) {
      EXPECT_GE(shownItems[cat->m_Index], 12) << "slot " << cat->m_Index;
    }
  }
  // Each pair is a source slot and its partner slot. An item of category 2, for example, must name
  // in m_MatchItemIndex an item of category 3. Only this direction is checked; items of the
  // partner slots need not point back.
  const std::pair<int, int> pairs[] = {{2, 3}, {4, 5}, {6, 7}, {20, 21}};
  for (const auto& item : tables->m_ITM) {
    for (const auto& [from, to] : pairs) {
      if (item && item->Category == from) {
        const ItemTable* partner = tables->Find_ITM_Table(item->m_MatchItemIndex);
        ASSERT_NE(partner, nullptr) << "item " << item->index;
        EXPECT_EQ(partner->Category, to) << "item " << item->index;
      }
    }
  }
}

TEST_F(ShippedContent, EveryBuyTypeIsPresentAndPacksTieToShopRows) {
  std::set<int> buyTypes;
  for (const auto& item : tables->m_ITM) {
    buyTypes.insert(item->m_BuyType);
    // Buy type 1 needs a price above zero.
    if (item->m_BuyType == 1) {
      EXPECT_GT(item->m_isPrice, 0) << "item " << item->index;
    }
    // From 100 upwards the buy type is itself the pack index, so an item of type 100 needs a shop
    // row with pack index 100.
    if (item->m_BuyType >= 100) {
      EXPECT_NE(tables->Find_SHT_TableByPackIndex(item->m_BuyType), nullptr) << "item " << item->index;
    }
  }
  // Types 0 to 4 must each be used by at least one item, and the check after the loop asks for at
  // least one pack item as well.
  for (const int type : {0, 1, 2, 3, 4}) {
    EXPECT_TRUE(buyTypes.contains(type)) << type;
  }
  EXPECT_TRUE(std::any_of(buyTypes.begin(), buyTypes.end(), [](int t) { return t >= 100; }));
}

TEST_F(ShippedContent, ShopRowsZeroToSevenCarryTheStoreProductsInOrder) {
  const char* products[] = {"qv2024_1000n",     "qv2024_10000n", "qv2024_random1",    "qv2024_starterpackn",
                            "qv2024_noinitads", "qv2024_50000n", "qv2024_namechange", "qv2024_slot10"};
  // An ASSERT, because the loop below reads rows 0 to 7 by position and a shorter table would be
  // read past its end.
  ASSERT_GE(tables->m_SHT.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const auto& row = tables->m_SHT[static_cast<std::size_t>(i)];
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index, i);
    EXPECT_EQ(row->googlecode, products[i]);
  }
}

TEST_F(ShippedContent, TablesHoldTheirMinimumRows) {
  EXPECT_GE(tables->m_DAY.size(), 16u);
  EXPECT_GE(tables->m_PRO.size(), 12u);
  EXPECT_GE(tables->m_STO.size(), 3u);
  EXPECT_GE(tables->m_COS.size(), 8u);
  // At least one cosplay target must be hidden, with isShow 0.
  EXPECT_TRUE(std::any_of(tables->m_COS.begin(), tables->m_COS.end(), [](const auto& c) { return c->isShow == 0; }));
  for (const auto& target : tables->m_COS) {
    for (const int id : target->PreviewItmIndexes) {
      // -1 is a slot the target leaves empty, so it needs no item.
      EXPECT_TRUE(id == -1 || tables->Find_ITM_Table(id) != nullptr) << "cosplay " << target->index;
    }
  }
}

TEST_F(ShippedContent, EverySpriteDrawingAndSoundNamedExists) {
  // Missing names are collected instead of failing at once, so one run covers all the tables and
  // reports how many are missing along with the first.
  std::vector<std::string> missing;
  auto needSprite = [&](const std::string& n) {
    if (!SpriteExists(n)) missing.push_back("sprite " + n);
  };
  auto needPrefab = [&](const std::string& n) {
    if (!PrefabExists(n)) missing.push_back("prefab " + n);
  };
  for (const auto& item : tables->m_ITM) {
    needSprite(item->IconFileName);
    needPrefab(item->ResourceFileName);
  }
  for (const auto& cat : tables->m_CAT) {
    needSprite(cat->m_BackSpriteName);
    needSprite(cat->m_FrontSpriteName);
  }
  for (const auto& sub : tables->m_SCA) {
    needSprite(sub->m_BackSpriteName);
    needSprite(sub->m_FrontSpriteName);
  }
  for (const auto& shop : tables->m_SHT) needSprite(shop->ShopImageName);
  for (const auto& job : tables->m_ALB) needPrefab(job->m_ImageFileName);
  for (const auto& store : tables->m_STO) {
    needSprite(store->m_ImageFileName);
    // The background name is built from the store index: store 2 needs "shopbg2".
    needSprite("shopbg" + std::to_string(store->m_Index));
  }
  for (const auto& pic : tables->m_PRO) needSprite(pic->m_FileName);
  // These sprites are asked for by fixed name, apart from the names the rows supply.
  for (const char* n : {"title_kor", "title_eng", "tutorial_kor", "tutorial_eng", "ui_battle_bg", "ui_battle_bg2",
                        "ui_battle_bg3", "common_ruby2", "ui_reward_ruby"}) {
    needSprite(n);
  }
  for (const auto& sound : tables->m_SDT) {
    if (!SoundExists(sound->m_SoundFileName)) missing.push_back("sound " + sound->m_SoundFileName);
  }
  // The loop above proves that each row has its file. This one proves that these names have a row
  // at all.
  for (const char* n : {"Casual Theme #5", "a2", "a9", "a10", "a11", "a12", "a13", "a14", "Battle01", "Battle02",
                        "Battle03", "Battle04", "Battle05"}) {
    EXPECT_NE(tables->Find_SDT_Table(n), nullptr) << n;
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

TEST_F(ShippedContent, EveryPrefabLayerNamesASpriteThatExists) {
  std::vector<std::string> missing;
  // A std::function, because the lambda has to call itself for the children. Nodes without
  // "components" or "children" count as having empty arrays, which ends the descent at the leaves.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                            const std::string& file) {
    for (const auto& component : node.value("components", nlohmann::json::array())) {
      if (component.contains("sprite") && !SpriteExists(component["sprite"].get<std::string>())) {
        missing.push_back(file + ": " + component["sprite"].get<std::string>());
      }
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) {
      walk(child, file);
    }
  };
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(kContent / "prefabs")) {
    std::ifstream in(entry.path());
    // With exceptions turned off, a file that is not JSON comes back as a discarded value, and the
    // assertion can then name it.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << entry.path();
    walk(json, entry.path().filename().string());
    ++files;
  }
  // Without this floor an empty folder would pass, since nothing would be found missing.
  EXPECT_GE(files, 400u);
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

TEST(ShippedErrorTexts, EveryCitedTextExistsInBothLanguages) {
  // Binary mode hands SplitTable the bytes as stored, line ends included, on every platform.
  std::ifstream in(kContent / "GameTable" / "ErrorList.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto lines = SplitTable(text);
  std::map<int, std::pair<std::string, std::string>> texts;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto& fields = lines[i].m_Fields;
    ASSERT_GE(fields.size(), 3u) << "line " << lines[i].m_FileLine;
    int number = 0;
    ASSERT_EQ(ParseTableInt(fields[0], number), std::errc{}) << "line " << lines[i].m_FileLine;
    texts[number] = {std::string(fields[1]), std::string(fields[2])};
  }
  std::vector<int> cited = {20000, 20002, 20023, 20027, 20028, 20034, 20036, 20039, 20063};
  // Adds the numbers 103 to 166 without the five excluded ones: 64 - 5 = 59, which with the nine
  // above makes 68 texts to look up.
  for (int n = 103; n <= 166; ++n) {
    if (n != 120 && n != 124 && n != 144 && n != 147 && n != 155) {
      cited.push_back(n);
    }
  }
  for (const int n : cited) {
    // find is used because operator[] would insert an empty pair for an absent number and hide
    // that the line is missing.
    const auto it = texts.find(n);
    ASSERT_NE(it, texts.end()) << "error text " << n;
    EXPECT_FALSE(it->second.first.empty()) << "Korean text " << n;
    EXPECT_FALSE(it->second.second.empty()) << "English text " << n;
  }
}

}  // namespace
}  // namespace cv::test
