// CharSlot.SetCostume drawing all 33 slots from scratch, as a list row or a walking avatar does
// when it shows another costume. The item drawings' files are parsed once and cached.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "editor/CharSlot.h"
#include "editor/EditorFeature.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/TestApp.h"

namespace cv {
namespace {

// Every slot wears the first item of its category.
DeckInfo FullCostume(const GameTableManager& tables) {
  DeckInfo deck;
  for (std::size_t slot = 0; slot < kCostumeSlotCount; ++slot) {
    for (const auto& item : tables.m_ITM) {
      if (item->Category == static_cast<int>(slot)) {
        deck.m_CostumeIndex[slot] = item->index;
        break;
      }
    }
  }
  return deck;
}

void BM_CharSlotSetCostume(benchmark::State& state) {
  RegisterEditorComponents(ComponentRegistry::Instance());
  GameTableManager tables(ContentFolderTextSource(std::filesystem::path(CORVINELLE_SOURCE_DIR) / "content"));
  if (const auto error = tables.LoadGameTable()) {
    state.SkipWithError(error->m_Message.c_str());
    return;
  }
  TestApp app;
  Main::m_GameTableManager = &tables;
  Main::m_LayoutLoader = &app.Host().Loader();
  Node* room = app.Load("test_char_slot");
  CharSlot* slot = room != nullptr ? room->GetComponentInChildren<CharSlot>() : nullptr;
  if (slot == nullptr) {
    state.SkipWithError("test_char_slot did not load");
    return;
  }
  const DeckInfo costume = FullCostume(tables);
  slot->SetCostume(costume);
  app.StepFrames(1);

  for (auto _ : state) {
    slot->SetCostume(costume);
    benchmark::DoNotOptimize(slot->m_CurSetCostumObj.data());
    // The replaced drawings are freed at the end of the frame, outside the measurement.
    state.PauseTiming();
    app.StepFrames(1);
    state.ResumeTiming();
  }
  Main::Reset();
}
BENCHMARK(BM_CharSlotSetCostume)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cv
