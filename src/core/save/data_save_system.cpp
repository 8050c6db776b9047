/*
 * Collects the state of the registered containers into a snapshot and writes it to the save file,
 * on a worker or at once. Each snapshot raises the revision, by which the background writer
 * notices that newer data came in while it was busy.
 */
#include "core/save/data_save_system.h"

#include "core/save/save_file.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace quorral::inline core {

DataSaveSystem::DataSaveSystem() : _file(std::make_shared<SaveFile>(GetHost().data)) {}

void DataSaveSystem::Load() {
    _storage = _file->Read();
}

void DataSaveSystem::AddSaveContainer(IDataSaveContainer& container) {
    _dataSaveContainers.emplace_back(dynamic_cast<Object&>(container));
}

void DataSaveSystem::RemoveDataSaveContainer(const IDataSaveContainer& container) {
    std::erase_if(_dataSaveContainers, [&](const Ref<Object>& entry) {
        // Compares as Object, since the interface may sit at another address within the same
        // object.
        return entry.Get() == dynamic_cast<const Object*>(&container);
    });
}

DataStorage DataSaveSystem::TakeSnapshot() const {
    DataStorage snapshot;
    for (const Ref<Object>& container : _dataSaveContainers) {
        // A container that is gone throws here: a save without it would lose its progress.
        snapshot.containers.push_back(dynamic_cast<IDataSaveContainer&>(*container).GetInstance());
    }
    return snapshot;
}

void DataSaveSystem::Save() {
    UpdateStorage();
    // A writer that is still running picks up the new revision by itself, so there is one at a
    // time.
    if (!_writer.IsRunning()) _writer = StartTask(this, WriteToFile());
}

void DataSaveSystem::SaveNow() {
    UpdateStorage();
    _file->Write(_storage, _revision);
}

void DataSaveSystem::UpdateStorage() {
    // If a container throws, the previous storage and revision both stay as they were.
    _storage = TakeSnapshot();
    ++_revision;
}

Routine DataSaveSystem::WriteToFile() {
    // Repeats until the revision just written is the latest. If 6 and 7 arrive while 5 is being
    // written, the next round writes 7 and skips 6.
    for (std::int64_t revision = 0; revision != _revision;) {
        revision = _revision;
        co_await RunOnWorker(
            [file = _file, storage = _storage, revision] { file->Write(storage, revision); });
    }
}

std::string DataSaveSystem::KeepCopy() const {
    std::string kept;
    // A full disk must not stop the start-up.
    RunLogged("DataSaveSystem.KeepCopy", [&] { kept = _file->KeepCopy(); });
    return kept;
}

void DataSaveSystem::ReportUnreadable(const RecordError& error) const {
    LogWarning("[DataSaveSystem] A saved object starts fresh ({})", error.what());
    // An empty name means that there is no copy to point to.
    if (const std::string kept = KeepCopy(); !kept.empty()) {
        LogWarning("[DataSaveSystem] The save is kept as '{}'", kept);
    }
}

}
