/*
 * Collects the server's news, warnings and gifts in maps keyed by id, from which the title reads
 * and removes them. Each reader adds to what is held and clears nothing, so messages stay until a
 * `Clear` or `Remove` call takes them out. News for all, notices for the user and warnings have
 * separate maps, so equal ids in different kinds do not collide.
 */
#include "data/server_messages.h"

#include "base/log.h"
#include "data/server_data.h"
#include "engine/runtime.h"

namespace data {
namespace {

void ReadNews(const base::MyJsonObject& array, base::OrderedMap<int, ServerNewsData::Data>& held) {
  for (const base::MyJsonObject& row : array.list) {
    // The whole row is read before anything is stored, so a row that throws leaves the message
    // held under its id as it was; rows before it stay stored.
    const ServerNewsData::Data news{row.GetFieldInt("id"), row.GetFieldDate("date"),
                                    row.GetFieldString("title"), row.GetFieldLines("body")};
    held[news.m_id] = news;
  }
}

}  // namespace

ServerNewsData& ServerNewsData::instanse() { return engine::Singleton<ServerNewsData>(); }

void ServerNewsData::ReadResponseAll(const base::MyJsonObject& array) {
  ReadNews(array, m_dataAll);
}
void ServerNewsData::ReadResponseUser(const base::MyJsonObject& array) {
  ReadNews(array, m_dataUser);
}

void ServerNewsData::ReadResponseWarnig(const base::MyJsonObject& array) {
  std::string report;
  for (const base::MyJsonObject& row : array.list) {
    // Takes only an id and a body from the row. The date is the server's present time, which is
    // the device's own until `ServerData` has read a system block.
    const Data warning{row.GetFieldInt("id"), ServerData::instance().Now(), "警告",
                       row.GetFieldLines("body"), Data::WARNING};
    m_dataWarning[warning.m_id] = warning;
    report += fmt::format("\nid:{} body:{}", warning.m_id, warning.m_body);
  }
  base::LogDebug(
      "ReadResponseWarnig ReadResponseWarnig ------------------------------------------{}", report);
}

ServerGiftData& ServerGiftData::instanse() { return engine::Singleton<ServerGiftData>(); }

void ServerGiftData::ReadResponse(const base::MyJsonObject& array) {
  for (const base::MyJsonObject& row : array.list) {
    const Data gift{row.GetFieldInt("id"), row.GetFieldDate("date"), row.GetFieldLines("body"),
                    row.GetFieldString("param")};
    m_datas[gift.m_id] = gift;
  }
}

}  // namespace data
