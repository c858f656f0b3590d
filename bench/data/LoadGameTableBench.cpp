// Loading all ten game tables, as the client and the server do at start. Uses the packaged tables
// under content/GameTable when all of them are there, otherwise a synthetic set of the same size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/GameTableManager.h"
#include "data/TextSource.h"

namespace cv {
namespace {

// Builds the text of one table: a header line, then `count` lines ending in CRLF, where line(i)
// gives the i-th one, counted from 0. `line` is a plain function pointer, so the lambdas passed in
// must not capture anything.
std::string Rows(std::size_t count, std::string (*line)(int)) {
  std::string text = "header|columns|of|the|table\r\n";
  for (std::size_t i = 0; i < count; ++i) {
    text += line(static_cast<int>(i));
    text += "\r\n";
  }
  return text;
}

// Keys are resource names without an extension, the form BenchSource joins to the content root.
// The cells come from the row number alone, so two runs parse the same bytes.
TextMap SyntheticTables() {
  return {
      {"GameTable/ITM10", Rows(450,
                               [](int i) {
                                 // Ids run from 1000 to 1449. The second column repeats 0 to 32,
                                 // which are the ids of the 33 CAT rows below.
                                 const std::string n = std::to_string(1000 + i);
                                 return n + "|" + std::to_string(i % 33) + "|Item " + n + "|icon_" + n + "|itm_" + n +
                                        "|" + std::to_string(i % 5) + "|1|" + std::to_string(50 + i % 300) + "|" +
                                        std::to_string(i % 40) + "|" + std::to_string(i % 60) + "|" +
                                        std::to_string(i % 8) + "|" + std::to_string(1000 + (i + 1) % 450);
                               })},
      {"GameTable/SHT", Rows(40,
                             [](int i) {
                               const std::string n = std::to_string(i);
                               // The same amount appears as a bare number and again behind a
                               // currency sign: row 0 has 1200, ₩1200 and $1.99, row 39 has 48000,
                               // ₩48000 and $40.99.
                               return n + "|" + std::to_string(i % 2) + "|상품 " + n + "|Offer " + n + "|1|" +
                                      std::to_string(1200 * (i + 1)) + "|" + std::to_string(100 + i) + "|" +
                                      std::to_string(10 * (i + 1)) + "|corvinelle_pack_" + n + "|shop_" + n + "|0|₩" +
                                      std::to_string(1200 * (i + 1)) + "|$" + std::to_string(i + 1) + ".99";
                             })},
      {"GameTable/CAT", Rows(33,
                             [](int i) {
                               const std::string n = std::to_string(i);
                               return n + "|Category " + n + "|-1|" + n + "|tab_" + n + "|tab_" + n + "_on|1|" + n +
                                      "|" + std::to_string(i * 7 - 100) + "|" + std::to_string(300 - i * 9) + "|50";
                             })},
      {"GameTable/ALB5", Rows(10,
                              [](int i) {
                                const std::string n = std::to_string(i + 1);
                                return n + "|아르바이트 " + n + "|Job " + n + "|alba_" + n + "|0|" +
                                       std::to_string(i % 3 + 1) + "|" + std::to_string(10 * (i + 1)) + "|" +
                                       std::to_string(30 * (i + 1)) + ".0";
                              })},
      {"GameTable/SDT", Rows(40,
                             [](int i) {
                               const std::string n = std::to_string(i + 1);
                               return n + "|Sound_" + n + "|" + (i < 5 ? "1" : "0") + "|0.8";
                             })},
      {"GameTable/STO", Rows(8,
                             [](int i) {
                               const std::string n = std::to_string(i + 1);
                               return n + "|가게 " + n + "|Store " + n + "|0,1,2,3,4,5,6,7,8,9,10,11|store_" + n;
                             })},
      {"GameTable/SCA", Rows(60,
                             [](int i) {
                               const std::string n = std::to_string(i);
                               // Sixty rows share 33 values, so 0 to 26 occur twice and 27 to 32
                               // once.
                               return n + "|Sub " + n + "|sub_" + n + "|sub_" + n + "_on|1|" + std::to_string(i % 33);
                             })},
      {"GameTable/COS", Rows(20,
                             [](int i) {
                               std::string list;
                               for (int slot = 0; slot < 33; ++slot) {
                                 if (slot != 0) {
                                   list += ',';
                                 }
                                 // Slots 0, 3, 6 and so on hold -1, eleven of the 33; the rest
                                 // hold an ITM10 id. Row 0, slot 1 gives 1001; row 19, slot 32
                                 // gives 1000 + 659 % 450 = 1209.
                                 list += std::to_string(slot % 3 == 0 ? -1 : 1000 + (i * 33 + slot) % 450);
                               }
                               return std::to_string(i + 1) + "|Character " + std::to_string(i + 1) + "|1|" + list;
                             })},
      {"GameTable/DAY", Rows(16,
                             [](int i) {
                               const std::string n = std::to_string(i);
                               return n + "|미션 " + n + "|Mission " + n + "|" + std::to_string(i % 5 + 1) + "|" +
                                      std::to_string(10 + i);
                             })},
      {"GameTable/PRO", Rows(30,
                             [](int i) {
                               const std::string n = std::to_string(i);
                               return n + "|profile_" + n + "|" + std::to_string(i * 10);
                             })},
  };
}

// Tables from the two sets are not mixed: one absent file sends the whole run to the synthetic
// set. `fromContent` is set on both paths, so the caller can label the result.
TextSource BenchSource(bool& fromContent) {
  const std::filesystem::path root = std::filesystem::path(CORVINELLE_SOURCE_DIR) / "content";
  fromContent = true;
  for (const std::string_view resource : GameTableManager::kTableResources) {
    std::filesystem::path file = root / resource;
    // `+=` extends the file name, where `/` would start a new path component: GameTable/CAT
    // becomes GameTable/CAT.txt.
    file += ".txt";
    // Once false the flag stays false, and the short circuit skips the disk check for the
    // remaining tables.
    fromContent = fromContent && std::filesystem::is_regular_file(file);
  }
  if (fromContent) {
    return ContentFolderTextSource(root);
  }
  return MemoryTextSource(SyntheticTables());
}

void BM_LoadGameTable(benchmark::State& state) {
  bool fromContent = false;
  const TextSource source = BenchSource(fromContent);
  state.SetLabel(fromContent ? "content/GameTable" : "synthetic tables");
  std::size_t records = 0;
  for (auto _ : state) {
    // A new manager per pass makes each load start from nothing; its construction and destruction
    // fall inside the measured time.
    GameTableManager tables(source);
    if (const std::optional<TableError> error = tables.LoadGameTable()) {
      state.SkipWithError(error->m_Message.c_str());
      break;
    }
    records = tables.m_ITM.size() + tables.m_SHT.size() + tables.m_CAT.size() + tables.m_ALB.size() +
              tables.m_SDT.size() + tables.m_STO.size() + tables.m_SCA.size() + tables.m_COS.size() +
              tables.m_DAY.size() + tables.m_PRO.size();
    benchmark::DoNotOptimize(records);
  }
  // Written after the loop from the last successful load; it stays 0 when the first load fails.
  state.counters["positions"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadGameTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cv
