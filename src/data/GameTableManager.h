// Owns the packaged game tables: loads them once from a TextSource, keeps one array per table (an
// empty position is nullptr) and finds records by id. Records stay at stable addresses, so other
// objects may keep pointers to them; the run-time fields of the records are changed in place.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/AlbaTable.h"
#include "data/CategoryTable.h"
#include "data/CosplayTable.h"
#include "data/DayMissionTable.h"
#include "data/ItemTable.h"
#include "data/PresetTable.h"
#include "data/ProfileImgTable.h"
#include "data/ShopTable.h"
#include "data/SoundDataTable.h"
#include "data/StoreTable.h"
#include "data/SubCategoryTable.h"
#include "data/TableError.h"
#include "data/TextSource.h"

namespace cv {

template <class Record>
using TableRows = std::vector<std::unique_ptr<Record>>;

class GameTableManager {
 public:
  static constexpr std::string_view kITMResource = "GameTable/ITM10";
  static constexpr std::string_view kSHTResource = "GameTable/SHT";
  static constexpr std::string_view kCATResource = "GameTable/CAT";
  static constexpr std::string_view kALBResource = "GameTable/ALB5";
  static constexpr std::string_view kSDTResource = "GameTable/SDT";
  static constexpr std::string_view kSTOResource = "GameTable/STO";
  static constexpr std::string_view kSCAResource = "GameTable/SCA";
  static constexpr std::string_view kCOSResource = "GameTable/COS";
  static constexpr std::string_view kDAYResource = "GameTable/DAY";
  static constexpr std::string_view kPROResource = "GameTable/PRO";
  // In load order.
  static constexpr std::array<std::string_view, 10> kTableResources = {
      kITMResource, kSHTResource, kCATResource, kALBResource, kSDTResource,
      kSTOResource, kSCAResource, kCOSResource, kDAYResource, kPROResource};

  explicit GameTableManager(TextSource source);

  // Loads the ten tables in order and sets m_LoadTable. Stops at the first table that cannot be
  // loaded and returns its error: that table and the ones after it stay empty. Meant to run once;
  // a second call replaces every table, so pointers into the old records dangle.
  std::optional<TableError> LoadGameTable();

  TableResult<TableRows<ItemTable>> Load_ITM_CSVFile(std::string_view path) const;
  TableResult<TableRows<ShopTable>> Load_SHT_CSVFile(std::string_view path) const;
  TableResult<TableRows<CategoryTable>> Load_CAT_CSVFile(std::string_view path) const;
  TableResult<TableRows<AlbaTable>> Load_ALB_CSVFile(std::string_view path) const;
  TableResult<TableRows<SoundDataTable>> Load_SDT_CSVFile(std::string_view path) const;
  TableResult<TableRows<StoreTable>> Load_STO_CSVFile(std::string_view path) const;
  TableResult<TableRows<SubCategoryTable>> Load_SCA_CSVFile(std::string_view path) const;
  TableResult<TableRows<CosplayTable>> Load_COS_CSVFile(std::string_view path) const;
  TableResult<TableRows<DayMissionTable>> Load_DAY_CSVFile(std::string_view path) const;
  TableResult<TableRows<ProfileImgTable>> Load_PRO_CSVFile(std::string_view path) const;

  // A comma list of table integers into `dest` (replaced): "" gives no elements. False, with `dest`
  // emptied, when a piece is not a 32-bit integer (empty pieces included). Unlike the player-state
  // parser, a bad piece is an error here, not -1.
  static bool DotSplit(std::vector<int>& dest, std::string_view text);

  // Lookups: the first record at a non-empty position that matches, by a linear scan; nullptr if none.
  ItemTable* Find_ITM_Table(int index);
  const ItemTable* Find_ITM_Table(int index) const;
  ShopTable* Find_SHT_Table(int index);
  const ShopTable* Find_SHT_Table(int index) const;
  ShopTable* Find_SHT_TableByPackIndex(int gettype);
  const ShopTable* Find_SHT_TableByPackIndex(int gettype) const;
  CategoryTable* Find_CAT_Table(int index);
  const CategoryTable* Find_CAT_Table(int index) const;
  AlbaTable* Find_ALB_Table(int index);
  const AlbaTable* Find_ALB_Table(int index) const;
  StoreTable* Find_STO_Table(int index);
  const StoreTable* Find_STO_Table(int index) const;
  DayMissionTable* Find_DAY_Table(int index);
  const DayMissionTable* Find_DAY_Table(int index) const;
  ProfileImgTable* Find_PRO_Table(int index);
  const ProfileImgTable* Find_PRO_Table(int index) const;
  SoundDataTable* Find_SDT_Table(std::string_view soundFileName);  // exact, case-sensitive
  const SoundDataTable* Find_SDT_Table(std::string_view soundFileName) const;

  TableRows<ItemTable> m_ITM;
  TableRows<ShopTable> m_SHT;
  TableRows<CategoryTable> m_CAT;
  TableRows<AlbaTable> m_ALB;
  TableRows<SoundDataTable> m_SDT;
  TableRows<StoreTable> m_STO;
  TableRows<SubCategoryTable> m_SCA;
  TableRows<CosplayTable> m_COS;
  TableRows<DayMissionTable> m_DAY;
  TableRows<ProfileImgTable> m_PRO;
  TableRows<PresetTable> m_PRS;  // no table file; filled by whoever provides the preset looks
  bool m_LoadTable = false;

 private:
  TextSource m_TextSource;
};

}  // namespace cv
