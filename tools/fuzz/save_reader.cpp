// Any bytes are either refused with an exception, or read as a save that can be written again.
#include <zlib.h>

#include <cstdint>

#include "bets/bets_manager.h"
#include "core/save/data_saver.h"
#include "core/save/save_file.h"
#include "core/shop/packs_manager.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral {
namespace {

constexpr std::size_t SignatureSize = 4;
constexpr std::size_t HeaderSize = 8;

/// Without this, the checksum would stop every changed file at the door.
std::string WithChecksumMended(std::string bytes) {
    if (bytes.size() < HeaderSize) return bytes;
    auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()) + HeaderSize,
                            bytes.size() - HeaderSize);
    for (std::size_t at = SignatureSize; at < HeaderSize; ++at, checksum >>= 8) {
        bytes[at] = static_cast<char>(checksum);
    }
    return bytes;
}

/// The start-up survives a RecordError, and nothing else.
template <class T>
void ReadAs(const SavedObject& object) {
    try {
        if (object.Is<T>()) SavedObject::Of(object.As<T>());
    } catch (const RecordError&) {
    }
}

void Read(const std::string& bytes) {
    DataStorage storage;
    try {
        storage = DecodeSave(bytes);
    } catch (const std::exception&) {
        return;
    }
    DecodeSave(EncodeSave(storage));
    // Between them these use every kind of field.
    for (const SavedObject& object : storage.containers) {
        ReadAs<DataSaver>(object);
        ReadAs<QuorralWallet>(object);
        ReadAs<std::vector<locations::Location>>(object);
        ReadAs<std::vector<locations::photo_chat::Message>>(object);
        ReadAs<bets::BetsManager::Bets>(object);
        ReadAs<PacksManager::Packs>(object);
        ReadAs<slot_machine::tournament::TournamentData>(object);
    }
}

}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorral::SetLogSink([](quorral::LogLevel, std::string_view) {});
    quorral::Read(quorral::WithChecksumMended({reinterpret_cast<const char*>(data), size}));
    return 0;
}
