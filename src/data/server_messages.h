#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "base/ordered_map.h"

/// The game server's messages, held in order of first receipt until the title has shown them. A
/// message replaces the one of its id. The readers throw `base::FormatError`.
namespace data {

/// News for everybody, notices for this user, and warnings.
class ServerNewsData {
 public:
  struct Data {
    enum DataType : int { NEWS, WARNING };

    int m_id = 0;
    base::DateTime m_date;
    std::string m_title;
    std::string m_body;
    DataType m_dataType = NEWS;
  };

  static ServerNewsData& instanse();

  void ReadResponseAll(const base::MyJsonObject& array);
  void ReadResponseUser(const base::MyJsonObject& array);
  void ReadResponseWarnig(const base::MyJsonObject& array);

  std::vector<Data> GetNewsAll() const { return m_dataAll.Values(); }
  std::vector<Data> GetNewsUser() const { return m_dataUser.Values(); }
  std::vector<Data> GetWarning() const { return m_dataWarning.Values(); }
  bool HasNews() const { return !m_dataAll.empty() || !m_dataUser.empty(); }
  bool HasWarning() const { return !m_dataWarning.empty(); }

  void ClearNewsAll() { m_dataAll.clear(); }
  void ClearNewsUser() { m_dataUser.clear(); }
  void ClearWarning() { m_dataWarning.clear(); }
  void RemoveNewsAll(int id) { m_dataAll.erase(id); }
  void RemoveNewsUser(int id) { m_dataUser.erase(id); }
  void RemoveWarnig(int id) { m_dataWarning.erase(id); }

 private:
  base::OrderedMap<int, Data> m_dataAll, m_dataUser, m_dataWarning;
};

class ServerGiftData {
 public:
  struct Data {
    int m_id = 0;
    base::DateTime m_date;
    std::string m_body;
    /// As received; the server applies the gift.
    std::string m_param;
  };

  static ServerGiftData& instanse();

  void ReadResponse(const base::MyJsonObject& array);
  std::vector<Data> GetDataList() const { return m_datas.Values(); }
  bool HasGift() const { return !m_datas.empty(); }
  void ClearData() { m_datas.clear(); }
  void RemoveData(int id) { m_datas.erase(id); }

 private:
  base::OrderedMap<int, Data> m_datas;
};

}  // namespace data
