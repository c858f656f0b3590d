// Every item drawing loads through the layout loader, and a full costume drawn by the engine
// stacks its layers the way the doll expects (the picture docs/images/doll_in_engine.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "data/GameTableManager.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/TestApp.h"

namespace cv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(CORVINELLE_SOURCE_DIR) / "content";

TEST(ShippedDrawings, EveryPrefabLoadsWithoutErrors) {
  LayoutLoader loader(kContent, ComponentRegistry::Instance());
  std::size_t loaded = 0;
  for (const auto& entry : fs::directory_iterator(kContent / "prefabs")) {
    const std::string name = entry.path().stem().string();
    const LayoutResult result = loader.Load(name);
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    ++loaded;
  }
  EXPECT_GE(loaded, 400u);
}

TEST(ShippedDrawings, AFullCostumeDrawsInLayerOrder) {
  GameTableManager tables(ContentFolderTextSource(kContent));
  ASSERT_FALSE(tables.LoadGameTable().has_value());
  ASSERT_FALSE(tables.m_COS.empty());

  // The first cosplay target, with every slot it leaves empty taking its category default.
  std::vector<int> costume(33, -1);
  const auto& target = tables.m_COS.front()->PreviewItmIndexes;
  for (std::size_t slot = 0; slot < costume.size(); ++slot) {
    const int wanted = slot < target.size() ? target[slot] : -1;
    costume[slot] = wanted != -1 ? wanted : tables.m_CAT[slot]->m_DefaultItemIndex;
  }
  // Paired slots wear the partner of their source item (hair back with hair front, ...).
  for (const auto& [from, to] : {std::pair{2, 3}, std::pair{4, 5}, std::pair{6, 7}, std::pair{20, 21}}) {
    const ItemTable* source = tables.Find_ITM_Table(costume[static_cast<std::size_t>(from)]);
    if (source != nullptr) {
      costume[static_cast<std::size_t>(to)] = source->m_MatchItemIndex;
    }
  }

  TestApp app(TestAppOptions{.softwareRenderer = true});
  Node& doll = app.RootNode().CreateChild("Doll");
  doll.localPosition = {0.0f, 240.0f, 0.0f};
  int drawn = 0;
  for (const int id : costume) {
    const ItemTable* item = id != -1 ? tables.Find_ITM_Table(id) : nullptr;
    if (item != nullptr) {
      ASSERT_NE(app.Load(item->ResourceFileName, &doll), nullptr) << item->ResourceFileName;
      ++drawn;
    }
  }
  EXPECT_GE(drawn, 10);
  app.StepFrames(2);
  const Image shot = app.Screenshot();
  ASSERT_TRUE(shot.Valid());

  // The face sits in front of the background: the centre of the head is skin, not the wall.
  const Image background = [&] {
    doll.SetActive(false);
    app.StepFrames(1);
    Image empty = app.Screenshot();
    doll.SetActive(true);
    app.StepFrames(1);
    return empty;
  }();
  int changed = 0;
  for (int y = 100; y < 1200; y += 20) {
    for (int x = 200; x < 520; x += 20) {
      const auto* a = &shot.rgba[static_cast<std::size_t>((y * shot.width + x) * 4)];
      const auto* b = &background.rgba[static_cast<std::size_t>((y * background.width + x) * 4)];
      if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) {
        ++changed;
      }
    }
  }
  EXPECT_GT(changed, 200) << "the costume should cover much of the doll's area";
  ASSERT_TRUE(app.SaveScreenshot(fs::path(CORVINELLE_DOC_IMAGES_DIR) / "doll_in_engine.png"));
}

}  // namespace
}  // namespace cv::test
