// Loads the save file, hands the services their saved objects, and writes them back.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/scene/task.h"

namespace quorral::inline core {

class SaveFile;

/// The root of the save file.
struct DataStorage {
    std::vector<SavedObject> containers;

    void Describe(RecordFields& fields) { fields.Add("containers", containers); }
};

class IDataSaveSystem {
public:
    virtual ~IDataSaveSystem() = default;

    /// Takes a snapshot and writes it in the background, after any write in progress.
    virtual void Save() = 0;

    /// The first saved object of exactly that type. One that no longer fits its record, or that
    /// `isSound` refuses, counts as absent, and a copy of the file is put aside.
    template <class T>
    std::optional<T> GetDataSaveContainer(bool (*isSound)(const T&) = nullptr) const {
        for (const SavedObject& object : Storage().containers) {
            if (!object.Is<T>()) continue;
            try {
                T saved = object.As<T>();
                if (isSound && !isSound(saved)) throw RecordError(object.type + " makes no sense");
                return saved;
            } catch (const RecordError& error) {
                ReportUnreadable(error);
                break;
            }
        }
        return std::nullopt;
    }

    /// The order of these calls is the order of the objects in the file.
    virtual void AddSaveContainer(IDataSaveContainer& container) = 0;
    virtual void RemoveDataSaveContainer(const IDataSaveContainer& container) = 0;
    virtual void RemoveAll() = 0;

private:
    virtual const DataStorage& Storage() const = 0;
    virtual void ReportUnreadable(const RecordError& error) const = 0;
};

class DataSaveSystem : public Manager, public IDataSaveSystem {
public:
    DataSaveSystem();

    /// Falls back on the previous save, and then on nothing, when the file is damaged.
    void Load();

    void AddSaveContainer(IDataSaveContainer& container) override;
    void RemoveDataSaveContainer(const IDataSaveContainer& container) override;
    void RemoveAll() override { _dataSaveContainers.clear(); }

    /// What a save would hold now.
    DataStorage TakeSnapshot() const;
    void Save() override;
    /// The same, but the state is on disk when it returns.
    void SaveNow();
    /// Keeps a copy of the save that was loaded under a free damaged name, and answers it; empty
    /// when none could be kept. A full disk is logged.
    std::string KeepCopy() const;

private:
    const DataStorage& Storage() const override { return _storage; }
    void UpdateStorage();
    Routine WriteToFile();
    void ReportUnreadable(const RecordError& error) const override;

    std::shared_ptr<SaveFile> _file;
    DataStorage _storage;
    /// Counts snapshots, so that an older one never replaces a newer one.
    std::int64_t _revision = 0;
    std::vector<Ref<Object>> _dataSaveContainers;
    RoutineHandle _writer;
};

}
