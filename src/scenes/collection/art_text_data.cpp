/*
 * Turns a text resource into a map of picture texts by id. The first call of dicArtTextData loads
 * the table into a singleton, and later calls return the same one. Parse strips quotes and line
 * ends, then cuts the rest into runs of seven fields.
 */
#include "scenes/collection/art_text_data.h"

#include "base/log.h"
#include "base/text.h"
#include "data/utility.h"
#include "engine/runtime.h"

namespace scenes {
namespace {

// The order is that of the columns, and kFieldCount is the step from one record to the next.
enum Field : size_t { kArtist, kSeries, kTitle, kYear, kId, kPrice, kDetail, kFieldCount };

struct LoadedTable {
  ArtTextData::Table records = ArtTextData::Load();
};

}  // namespace

const ArtTextData::Table& ArtTextData::dicArtTextData() {
  return engine::Singleton<LoadedTable>().records;
}

ArtTextData::Table ArtTextData::Load() {
  return Parse(data::Utility::LoadResourceTextAsset("KK_Reward").value_or(""));
}

ArtTextData::Table ArtTextData::Parse(std::string_view text) {
  // Only marked line ends go; a line break without an at sign stays part of its field.
  std::string plain(text);
  // An at sign ends a line of the source.
  for (const char* mark : {"\"", "@\n", "@\r\n"}) plain = base::ReplaceAll(plain, mark, "");
  const std::vector<std::string> fields = base::Split(plain, ',');

  Table table;
  // The comma after the last record leaves one extra piece, hence the strict comparison: one
  // record gives 8 pieces, and 0 + 7 < 8 holds. A last record without its closing comma gives only
  // 7 and is left out.
  for (size_t first = 0; first + kFieldCount < fields.size(); first += kFieldCount) {
    const std::string* field = &fields[first];
    const std::optional<int> price = base::ParseNumber(base::Trim(field[kPrice]));
    // The first record with an id wins. The price is trimmed before parsing, the id is compared as
    // it stands.
    if (!price || table.contains(field[kId])) {
      base::LogWarning("the picture text '{}' is a duplicate or has no price", field[kId]);
      continue;
    }
    table[field[kId]] = {field[kArtist], field[kSeries], field[kTitle], field[kYear],
                         field[kId],     *price,         field[kDetail]};
  }
  return table;
}

}  // namespace scenes
