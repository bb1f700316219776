#pragma once
// IGameSaveManager: saves and loads the progress record.
//
//   Save<ActiveSaveData>(data)           writes the whole record; the file on disk is replaced
//                                        atomically, or left as it was and the error returned
//   Load<ActiveSaveData>()               the saved record, or none (fresh install, or every
//                                        saved version was unusable): start from a new record
//   LoadWithOutcome<ActiveSaveData>()    the same, with how the load went, for reporting
//
//   OnLevelPlayed()                      a level was played on the loaded record (see
//                                        LocalDiskSaveManager: a repaired record stops
//                                        protecting the .bak from then on)
//
// The templates accept the record kinds the manager stores (only ActiveSaveData here); another
// kind does not compile. Implementations override the protected hooks.

#include <optional>
#include <type_traits>

#include "platform/storage/storage_result.h"
#include "shell/save/active_save_data.h"
#include "shell/save/save_record_file.h"

namespace Game {

class IGameSaveManager {
public:
    virtual ~IGameSaveManager() = default;

    template <class T>
    platform::StorageStatus Save(const T& data) {
        return WriteRecord(data);
    }
    template <class T>
    std::optional<T> Load() {
        return ReadRecord(std::type_identity<T>{}).record;
    }
    template <class T>
    LoadedSaveRecord<T> LoadWithOutcome() {
        return ReadRecord(std::type_identity<T>{});
    }

    virtual void OnLevelPlayed() {}

protected:
    virtual platform::StorageStatus WriteRecord(const ActiveSaveData& data) = 0;
    virtual LoadedSaveRecord<ActiveSaveData> ReadRecord(std::type_identity<ActiveSaveData>) = 0;
};

}  // namespace Game
