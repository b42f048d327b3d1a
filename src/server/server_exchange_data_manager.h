#pragma once

namespace data {
class MyJsonObject;
}

/// Converts between the local records and the JSON that mirrors them on the game server.
namespace server::ServerExchangeDataManager {

/// Brings the lives up to date first.
data::MyJsonObject CreateSendDataLife();
/// These print as "null" while the collection or the journal is empty.
data::MyJsonObject CreateSendDataCollection();
data::MyJsonObject CreateSendDataRecord();
data::MyJsonObject CreateSendDataHistory();

/// Whether the record has changed since its flag was last turned off.
bool IsUpdateCollection();
bool IsUpdateRecord();
bool IsUpdateHistory();
bool IsUpdate();
/// Each also saves its record.
void SetUpdateOffCollection();
void SetUpdateOffRecord();
void SetUpdateOffHistory();

/// These overwrite and save the local records. A block that cannot be read to its end throws and
/// changes nothing.
void ReadResponseCollection(const data::MyJsonObject& block);
void ReadResponseRecord(const data::MyJsonObject& block);
void ReadResponseHistory(const data::MyJsonObject* block);

}  // namespace server::ServerExchangeDataManager
