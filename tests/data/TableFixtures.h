// Small in-memory table sets for the game-table tests.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "data/TableError.h"
#include "data/TextSource.h"

namespace cv {

// Failed expectations show the error's text.
inline void PrintTo(const TableError& error, std::ostream* os) { *os << error.m_Message; }

}  // namespace cv

namespace cv::fixtures {

// A header line, the given data lines, each ended by CR LF.
inline std::string Table(std::initializer_list<std::string_view> dataLines) {
  std::string text = "header|line\r\n";
  for (const std::string_view line : dataLines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// One well-formed line per table.
inline TextMap ValidTables() {
  return {
      {"GameTable/ITM10", Table({"101|3|Ribbon|icon_101|itm_101|1|1|120|15|7|2|102"})},
      {"GameTable/SHT", Table({"0|1|보석 10개|10 jewels|1|1200|100|10|jewel_10|shop_j10|4|₩1,200|$0.99"})},
      {"GameTable/CAT", Table({"0|Hair|5|2|tab_hair|tab_hair_on|1|6|-40|300|70"})},
      {"GameTable/ALB5", Table({"1|편의점|Store clerk|alba_store|0|2|30|90.5"})},
      {"GameTable/SDT", Table({"1|BGM_Title|1|0.75"})},
      {"GameTable/STO", Table({"1|꽃집|Flower shop|0,3,12|store_flower"})},
      {"GameTable/SCA", Table({"7|Long hair|sub_long|sub_long_on|1|6"})},
      {"GameTable/COS", Table({"1|Alice|1|5,6,7,-1"})},
      {"GameTable/DAY", Table({"0|아이템 구매|Buy an item|3|20"})},
      {"GameTable/PRO", Table({"1|profile_cat|10"})},
  };
}

}  // namespace cv::fixtures
