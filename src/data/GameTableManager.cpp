/*
 * Turns the text of the packaged tables into typed records and finds them again. LoadGameTable
 * calls one Load_ method per table, which hands a Fill function to LoadRows; that fetches the
 * text, splits it and builds a record for each non-empty data line. The Fill functions map columns
 * to fields through a TableRowReader, which remembers the first error of a row, so they can read
 * on without checking. Errors travel back as a TableResult, and Take either stores the rows or
 * ends the load.
 */
#include "data/GameTableManager.h"

#include <string>
#include <utility>

#include "data/TableRowReader.h"
#include "data/TableText.h"

namespace cv {

namespace {

// The result is either the whole table or the first error: when a later line fails, the rows
// already built are dropped, so a caller does not get half a table.
template <class Record, class Fill>
TableResult<TableRows<Record>> LoadRows(const TextSource& source, std::string_view path, Fill fill) {
  // A source that tests false is not called and counts as a missing resource.
  const std::optional<std::string> text = source ? source(path) : std::nullopt;
  if (!text) {
    return TableError{std::string(path), 0, std::string(path) + ": resource not found"};
  }
  const std::vector<TableLine> lines = SplitTable(*text);
  const TableResult<std::span<const TableLine>> data = DataLines(path, lines);
  if (!data) {
    return data.Error();
  }
  // Starts as null pointers, one per data line, so positions match the file. Data lines A, empty,
  // C give A, nullptr, C; closing the gap would move C to position 1 and break tables read by
  // position, such as the categories, where it is the costume slot.
  TableRows<Record> rows(data.Value().size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const TableLine& line = data.Value()[position];
    if (line.IsEmptyRow()) {
      continue;
    }
    TableRowReader row(path, line);
    auto record = std::make_unique<Record>();
    fill(row, *record);
    // One check after the fill is enough: once a read has failed, the later ones change nothing in
    // the error, and the partly filled record is discarded here.
    if (row.Failed()) {
      return *row.Error();
    }
    rows[position] = std::move(record);
  }
  return rows;
}

// Reads one field as a comma list. An empty field is a valid empty list; a bad piece, as in "4,x",
// fails the row and also gives an empty list.
std::vector<int> ListColumn(TableRowReader& row, std::size_t column, std::string_view name) {
  const std::string_view text = row.Field(column, name);
  std::vector<int> values;
  if (!row.Failed() && !GameTableManager::DotSplit(values, text)) {
    row.Fail(column, name, QuoteField(text) + " is not a comma list of integers");
  }
  return values;
}

// Column numbers are zero-based and must follow the order in the file; the names serve only the
// error text. Run-time fields such as m_isBuy are not read and keep their defaults.
void FillItem(TableRowReader& row, ItemTable& r) {
  r.index = row.Int(0, "index");
  r.Category = row.Int(1, "Category");
  r.ItemName = row.Text(2, "ItemName");
  r.IconFileName = row.Text(3, "IconFileName");
  r.ResourceFileName = row.Text(4, "ResourceFileName");
  r.m_BuyType = row.Int(5, "m_BuyType");
  r.m_isShow = row.Int(6, "m_isShow");
  r.m_isPrice = row.Int(7, "m_isPrice");
  r.m_iPoint = row.Int(8, "m_iPoint");
  r.m_iSubCATIndex = row.Int(9, "m_iSubCATIndex");
  r.m_iSTOIndex = row.Int(10, "m_iSTOIndex");
  r.m_MatchItemIndex = row.Int(11, "m_MatchItemIndex");
}

// TwoTexts takes two neighbouring columns: itemname uses 2 and 3, so needpricetype is at 4, and
// NeedPriceText uses 11 and 12. A line therefore needs at least 13 fields.
void FillShop(TableRowReader& row, ShopTable& r) {
  r.index = row.Int(0, "index");
  r.Category = row.Int(1, "Category");
  r.itemname = row.TwoTexts(2, "itemname");
  r.needpricetype = row.Int(4, "needpricetype");
  r.needprice = row.Int(5, "needprice");
  r.gettype = row.Int(6, "gettype");
  r.getvalue = row.Int(7, "getvalue");
  r.googlecode = row.Text(8, "googlecode");
  r.ShopImageName = row.Text(9, "ShopImageName");
  r.m_UnlockStageIndex = row.Int(10, "m_UnlockStageIndex");
  r.NeedPriceText = row.TwoTexts(11, "NeedPriceText");
}

void FillCategory(TableRowReader& row, CategoryTable& r) {
  r.m_Index = row.Int(0, "m_Index");
  r.m_Name = row.Text(1, "m_Name");
  r.m_DefaultItemIndex = row.Int(2, "m_DefaultItemIndex");
  r.m_Sort = row.Int(3, "m_Sort");
  r.m_BackSpriteName = row.Text(4, "m_BackSpriteName");
  r.m_FrontSpriteName = row.Text(5, "m_FrontSpriteName");
  r.m_isShow = row.Int(6, "m_isShow");
  r.m_CategoryIndex = row.Int(7, "m_CategoryIndex");
  r.m_ChangeEffectXPos = row.Int(8, "m_ChangeEffectXPos");
  r.m_ChangeEffectYPos = row.Int(9, "m_ChangeEffectYPos");
  r.m_RandomRandomShow = row.Int(10, "m_RandomRandomShow");
}

void FillAlba(TableRowReader& row, AlbaTable& r) {
  r.m_Index = row.Int(0, "m_Index");
  r.m_AlbaName = row.TwoTexts(1, "m_AlbaName");
  r.m_ImageFileName = row.Text(3, "m_ImageFileName");
  r.m_RewardType = row.Int(4, "m_RewardType");
  r.m_RewardCnt = row.Int(5, "m_RewardCnt");
  r.m_RewardRubyCnt = row.Int(6, "m_RewardRubyCnt");
  r.m_NeedMin = row.IntegerPart(7, "m_NeedMin");
}

void FillSound(TableRowReader& row, SoundDataTable& r) {
  r.m_iIndex = row.Int(0, "m_iIndex");
  r.m_SoundFileName = row.Text(1, "m_SoundFileName");
  r.m_isBGM = row.Int(2, "m_isBGM");
  r.m_fDefaultVolume = row.Float(3, "m_fDefaultVolume");
}

void FillStore(TableRowReader& row, StoreTable& r) {
  r.m_Index = row.Int(0, "m_Index");
  r.m_StoreName = row.TwoTexts(1, "m_StoreName");
  r.m_ShowCategory = ListColumn(row, 3, "m_ShowCategory");
  r.m_ImageFileName = row.Text(4, "m_ImageFileName");
}

void FillSubCategory(TableRowReader& row, SubCategoryTable& r) {
  r.m_Index = row.Int(0, "m_Index");
  r.m_Name = row.Text(1, "m_Name");
  r.m_BackSpriteName = row.Text(2, "m_BackSpriteName");
  r.m_FrontSpriteName = row.Text(3, "m_FrontSpriteName");
  r.m_isShow = row.Int(4, "m_isShow");
  r.m_MainCatIndex = row.Int(5, "m_MainCatIndex");
}

void FillCosplay(TableRowReader& row, CosplayTable& r) {
  r.index = row.Int(0, "index");
  r.m_CosCharName = row.Text(1, "m_CosCharName");
  r.isShow = row.Int(2, "isShow");
  r.PreviewItmIndexes = ListColumn(row, 3, "PreviewItmIndexes");
  // A costume starts with 33 entries, so a longer list would write past its end in the loop below.
  // A shorter list is accepted, and the slots it does not reach stay kEmptySlot.
  if (r.PreviewItmIndexes.size() > kCostumeSlotCount) {
    row.Fail(3, "PreviewItmIndexes",
             std::to_string(r.PreviewItmIndexes.size()) + " values; a costume has " +
                 std::to_string(kCostumeSlotCount) + " slots");
    return;
  }
  // The target costume. Slots 0 and 1 are copied but not matched, so they do not count.
  r.m_pDeck = std::make_shared<DeckInfo>();
  r.m_MaxCostumeCnt = 0;
  for (std::size_t slot = 0; slot < r.PreviewItmIndexes.size(); ++slot) {
    const int item = r.PreviewItmIndexes[slot];
    r.m_pDeck->m_CostumeIndex[slot] = item;
    // For the list 5,6,7,-1,9 the five values are copied, but only 7 in slot 2 and 9 in slot 4
    // count, which gives 2.
    if (slot >= 2 && item != kEmptySlot) {
      ++r.m_MaxCostumeCnt;
    }
  }
}

void FillDayMission(TableRowReader& row, DayMissionTable& r) {
  r.m_Index = row.Int(0, "m_Index");
  r.m_MissionMessage = row.TwoTexts(1, "m_MissionMessage");
  r.m_NeedCnt = row.Int(3, "m_NeedCnt");
  r.m_RewardRubyCnt = row.Int(4, "m_RewardRubyCnt");
}

void FillProfileImg(TableRowReader& row, ProfileImgTable& r) {
  r.m_Index = row.Int(0, "m_Index");
  r.m_FileName = row.Text(1, "m_FileName");
  r.m_OpenItemCnt = row.Int(2, "m_OpenItemCnt");
}

// Moves the loaded rows into dest, or passes the error out and leaves dest as it was. The bool
// result lets LoadGameTable chain the loads.
template <class Record>
bool Take(TableRows<Record>& dest, TableResult<TableRows<Record>> result, std::optional<TableError>& error) {
  if (!result) {
    error = result.Error();
    return false;
  }
  dest = std::move(result.Value());
  return true;
}

// The spelled-out return type lets the record pointer and nullptr share one type. It is a
// non-const pointer even for const rows, because a const unique_ptr does not make its record
// const; the const Find_ overloads add that back.
template <class Rows, class Match>
auto FindFirst(Rows& rows, Match match) -> decltype(rows.front().get()) {
  for (const auto& record : rows) {
    if (record && match(*record)) {
      return record.get();
    }
  }
  return nullptr;
}

}  // namespace

GameTableManager::GameTableManager(TextSource source) : m_TextSource(std::move(source)) {}

std::optional<TableError> GameTableManager::LoadGameTable() {
  // Emptied first, so a failed second load leaves no old rows in the tables it did not reach.
  // m_PRS is left out because no file would refill it.
  const auto clear = [](auto&... tables) { (tables.clear(), ...); };
  clear(m_ITM, m_SHT, m_CAT, m_ALB, m_SDT, m_STO, m_SCA, m_COS, m_DAY, m_PRO);
  std::optional<TableError> error;
  // The && chain runs from left to right and stops at the first failure, so later files are not
  // even requested. If the fourth load fails, m_ITM, m_SHT and m_CAT stay filled, while m_ALB and
  // those after it stay empty.
  const bool loaded =
      Take(m_ITM, Load_ITM_CSVFile(kITMResource), error) && Take(m_SHT, Load_SHT_CSVFile(kSHTResource), error) &&
      Take(m_CAT, Load_CAT_CSVFile(kCATResource), error) && Take(m_ALB, Load_ALB_CSVFile(kALBResource), error) &&
      Take(m_SDT, Load_SDT_CSVFile(kSDTResource), error) && Take(m_STO, Load_STO_CSVFile(kSTOResource), error) &&
      Take(m_SCA, Load_SCA_CSVFile(kSCAResource), error) && Take(m_COS, Load_COS_CSVFile(kCOSResource), error) &&
      Take(m_DAY, Load_DAY_CSVFile(kDAYResource), error) && Take(m_PRO, Load_PRO_CSVFile(kPROResource), error);
  m_LoadTable = loaded;
  return error;
}

// The Load_ methods return new rows and leave the member tables alone. The path is both the key
// given to the source and the resource name in error messages.
TableResult<TableRows<ItemTable>> GameTableManager::Load_ITM_CSVFile(std::string_view path) const {
  return LoadRows<ItemTable>(m_TextSource, path, FillItem);
}
TableResult<TableRows<ShopTable>> GameTableManager::Load_SHT_CSVFile(std::string_view path) const {
  return LoadRows<ShopTable>(m_TextSource, path, FillShop);
}
TableResult<TableRows<CategoryTable>> GameTableManager::Load_CAT_CSVFile(std::string_view path) const {
  return LoadRows<CategoryTable>(m_TextSource, path, FillCategory);
}
TableResult<TableRows<AlbaTable>> GameTableManager::Load_ALB_CSVFile(std::string_view path) const {
  return LoadRows<AlbaTable>(m_TextSource, path, FillAlba);
}
TableResult<TableRows<SoundDataTable>> GameTableManager::Load_SDT_CSVFile(std::string_view path) const {
  return LoadRows<SoundDataTable>(m_TextSource, path, FillSound);
}
TableResult<TableRows<StoreTable>> GameTableManager::Load_STO_CSVFile(std::string_view path) const {
  return LoadRows<StoreTable>(m_TextSource, path, FillStore);
}
TableResult<TableRows<SubCategoryTable>> GameTableManager::Load_SCA_CSVFile(std::string_view path) const {
  return LoadRows<SubCategoryTable>(m_TextSource, path, FillSubCategory);
}
TableResult<TableRows<CosplayTable>> GameTableManager::Load_COS_CSVFile(std::string_view path) const {
  return LoadRows<CosplayTable>(m_TextSource, path, FillCosplay);
}
TableResult<TableRows<DayMissionTable>> GameTableManager::Load_DAY_CSVFile(std::string_view path) const {
  return LoadRows<DayMissionTable>(m_TextSource, path, FillDayMission);
}
TableResult<TableRows<ProfileImgTable>> GameTableManager::Load_PRO_CSVFile(std::string_view path) const {
  return LoadRows<ProfileImgTable>(m_TextSource, path, FillProfileImg);
}

bool GameTableManager::DotSplit(std::vector<int>& dest, std::string_view text) {
  dest.clear();
  // Handled apart, because the loop would see one empty piece and report an error.
  if (text.empty()) {
    return true;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    int value = 0;
    // For the last piece comma is npos, and substr cuts the oversized length at the end of the
    // text. "12,-1" gives 12 and -1; "12," ends in an empty piece and is rejected.
    if (ParseTableInt(text.substr(start, comma - start), value) != std::errc()) {
      dest.clear();
      return false;
    }
    dest.push_back(value);
    if (comma == std::string_view::npos) {
      return true;
    }
    start = comma + 1;
  }
}

ItemTable* GameTableManager::Find_ITM_Table(int index) {
  return FindFirst(m_ITM, [index](const ItemTable& r) { return r.index == index; });
}
const ItemTable* GameTableManager::Find_ITM_Table(int index) const {
  return FindFirst(m_ITM, [index](const ItemTable& r) { return r.index == index; });
}
ShopTable* GameTableManager::Find_SHT_Table(int index) {
  return FindFirst(m_SHT, [index](const ShopTable& r) { return r.index == index; });
}
const ShopTable* GameTableManager::Find_SHT_Table(int index) const {
  return FindFirst(m_SHT, [index](const ShopTable& r) { return r.index == index; });
}
// Searches by what an offer gives, not by its id: an item whose m_BuyType is 100 leads to the pack
// whose gettype is 100. If several offers share the value, the first in the table is returned.
ShopTable* GameTableManager::Find_SHT_TableByPackIndex(int gettype) {
  return FindFirst(m_SHT, [gettype](const ShopTable& r) { return r.gettype == gettype; });
}
const ShopTable* GameTableManager::Find_SHT_TableByPackIndex(int gettype) const {
  return FindFirst(m_SHT, [gettype](const ShopTable& r) { return r.gettype == gettype; });
}
CategoryTable* GameTableManager::Find_CAT_Table(int index) {
  return FindFirst(m_CAT, [index](const CategoryTable& r) { return r.m_Index == index; });
}
const CategoryTable* GameTableManager::Find_CAT_Table(int index) const {
  return FindFirst(m_CAT, [index](const CategoryTable& r) { return r.m_Index == index; });
}
AlbaTable* GameTableManager::Find_ALB_Table(int index) {
  return FindFirst(m_ALB, [index](const AlbaTable& r) { return r.m_Index == index; });
}
const AlbaTable* GameTableManager::Find_ALB_Table(int index) const {
  return FindFirst(m_ALB, [index](const AlbaTable& r) { return r.m_Index == index; });
}
StoreTable* GameTableManager::Find_STO_Table(int index) {
  return FindFirst(m_STO, [index](const StoreTable& r) { return r.m_Index == index; });
}
const StoreTable* GameTableManager::Find_STO_Table(int index) const {
  return FindFirst(m_STO, [index](const StoreTable& r) { return r.m_Index == index; });
}
DayMissionTable* GameTableManager::Find_DAY_Table(int index) {
  return FindFirst(m_DAY, [index](const DayMissionTable& r) { return r.m_Index == index; });
}
const DayMissionTable* GameTableManager::Find_DAY_Table(int index) const {
  return FindFirst(m_DAY, [index](const DayMissionTable& r) { return r.m_Index == index; });
}
ProfileImgTable* GameTableManager::Find_PRO_Table(int index) {
  return FindFirst(m_PRO, [index](const ProfileImgTable& r) { return r.m_Index == index; });
}
const ProfileImgTable* GameTableManager::Find_PRO_Table(int index) const {
  return FindFirst(m_PRO, [index](const ProfileImgTable& r) { return r.m_Index == index; });
}
SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view soundFileName) {
  return FindFirst(m_SDT, [soundFileName](const SoundDataTable& r) { return r.m_SoundFileName == soundFileName; });
}
const SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view soundFileName) const {
  return FindFirst(m_SDT, [soundFileName](const SoundDataTable& r) { return r.m_SoundFileName == soundFileName; });
}

}  // namespace cv
