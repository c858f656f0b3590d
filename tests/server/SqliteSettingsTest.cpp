// How the SQLite storage sets the library and its connections up.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../platform/TempFolder.h"
#include "server/storage/SqliteStorage.h"

namespace cv {
namespace {

// Memory statistics take one process-wide lock on every allocation, which serialised the readers.
TEST(SqliteSettings, TheLibraryKeepsNoMemoryStatistics) {
  test::TempFolder folder;
  SqliteStorage storage(folder.Path() / "server.sqlite3");
  storage.Transact(TxMode::Read, [](Transaction& tx) { tx.Query("SELECT COUNT(*) FROM players", {}); });
  sqlite3_int64 used = 0;
  sqlite3_int64 highest = 0;
  ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &used, &highest, 0), SQLITE_OK);
  EXPECT_EQ(used, 0);
  EXPECT_EQ(highest, 0);
}

}  // namespace
}  // namespace cv
