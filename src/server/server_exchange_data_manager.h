#pragma once

#include "base/json.h"

/// Converts between the local records and the JSON that mirrors them on the game server.
namespace server::ServerExchangeDataManager {

/// Brings the lives up to date first.
base::MyJsonObject CreateSendDataLife();
/// These print as "null" while the collection or the journal is empty.
base::MyJsonObject CreateSendDataCollection();
base::MyJsonObject CreateSendDataRecord();
base::MyJsonObject CreateSendDataHistory();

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
void ReadResponseCollection(const base::MyJsonObject& block);
void ReadResponseRecord(const base::MyJsonObject& block);
void ReadResponseHistory(const base::MyJsonObject* block);

}  // namespace server::ServerExchangeDataManager
