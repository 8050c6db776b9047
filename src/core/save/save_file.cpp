/*
 * Turns the storage into checksummed bytes and back, and keeps them on disk through a
 * `RotatingFile`. Decoding goes from the cheap checks to the costly ones: size, checksum, a walk
 * over the structure, and only then the parser. Writes and copies share one lock, and revisions
 * decide which of two waiting snapshots may still be written.
 */
#include "core/save/save_file.h"

#include <zlib.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace quorral::inline core {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view Signature = "QRL1";
constexpr std::size_t MaxSize = 16 << 20;
constexpr int MaxDepth = 32;

std::string HeaderOf(std::string_view payload) {
    const auto checksum =
        crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size());
    std::string header(Signature);
    // The checksum goes in low byte first, whatever the machine: 0x11223344 is stored as 44 33 22
    // 11.
    for (int shift = 0; shift < 32; shift += 8) header += static_cast<char>(checksum >> shift);
    return header;
}

// Cuts `count` bytes off the front, so the caller's view moves on. The count is compared as it
// stands, with no sum that a huge stated length could overflow.
std::string_view Take(std::string_view& bytes, std::uint64_t count) {
    if (count > bytes.size()) throw RecordError("it ends early");
    const auto taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// Walks over one CBOR item. The parser recurses and allocates as the bytes tell it to, so it only
/// gets items of bounded depth whose stated lengths are really there.
void SkipItem(std::string_view& bytes, int depth) {
    enum Major { Unsigned, Negative, Bytes, Text, Array, Map, Tag, Simple };
    constexpr int OneByteArgument = 24;
    constexpr int EightByteArgument = 27;

    if (depth > MaxDepth) throw RecordError("it is nested too deeply");
    const auto head = static_cast<unsigned char>(Take(bytes, 1)[0]);
    // The top three bits give the kind and the low five the argument: 0x82 is an array (4) of 2
    // items. An argument above 27 is refused, which rules out items of indefinite length.
    const int major = head >> 5;
    const int info = head & 31;
    if (major == Bytes || major == Tag || info > EightByteArgument) {
        throw RecordError("it holds an unknown item");
    }

    std::uint64_t argument = info;
    if (info >= OneByteArgument) {
        argument = 0;
        // 24 to 27 mean that 1, 2, 4 or 8 bytes follow, high byte first: 25 takes two, and 01 00
        // makes 256. For floats this also steps over their value.
        for (const unsigned char byte : Take(bytes, 1u << (info - OneByteArgument))) {
            argument = argument << 8 | byte;
        }
    }
    if (major == Text) Take(bytes, argument);
    if (major != Array && major != Map) return;
    // A false count cannot keep this running, since each item takes at least one byte and `Take`
    // throws when they run out. A map entry is two items, its key and its value.
    for (; argument > 0; --argument) {
        if (major == Map) SkipItem(bytes, depth + 1);
        SkipItem(bytes, depth + 1);
    }
}

}

std::string EncodeSave(const DataStorage& storage) {
    std::string payload;
    Json::to_cbor(Document::Of(storage).Tree(), payload);
    return HeaderOf(payload) + payload;
}

DataStorage DecodeSave(std::string_view bytes) {
    if (bytes.size() > MaxSize) throw RecordError("it is too large");
    const auto header = Take(bytes, Signature.size() + sizeof(std::uint32_t));
    // `Take` has already cut the header off, so the checksum is computed over the payload alone.
    if (header != HeaderOf(bytes)) throw RecordError("its checksum does not match");
    // The walk uses up its own view, which leaves `bytes` whole for the parser.
    auto walked = bytes;
    SkipItem(walked, 0);
    return Document(Json::from_cbor(bytes)).As<DataStorage>("DataStorage");
}

DataStorage SaveFile::Read() {
    DataStorage storage;
    // The assignment comes after the whole decode, so bytes that throw leave `storage` untouched.
    const auto reading = _file.Read([&](std::string_view bytes) { storage = DecodeSave(bytes); });
    using enum RotatingFile::Source;
    if (reading.source == None || (reading.source == Latest && reading.damage.empty())) {
        return storage;
    }
    const auto outcome = reading.source == Latest     ? "the save that was cut off is loaded"
                         : reading.source == Previous ? "the previous save is loaded"
                                                      : "the game starts fresh";
    if (reading.damage.empty()) {
        LogWarning("[DataSaveSystem.Load] The save is missing; {}", outcome);
    } else {
        LogWarning("[DataSaveSystem.Load] The save is damaged ({}) and will be {}; {}",
                   reading.damage,
                   reading.keptAs.empty() ? "dropped, as every damaged name is taken"
                                          : "kept as '" + reading.keptAs + "'",
                   outcome);
    }
    return storage;
}

void SaveFile::Write(const DataStorage& storage, std::int64_t revision) {
    const std::lock_guard lock(_writing);
    // If revision 5 gets the lock before 4, the late 4 stops here instead of replacing it.
    if (revision <= _writtenRevision) return;
    RunLogged("DataSaveSystem.WriteToFile", [&] {
        _file.Write(EncodeSave(storage));
        // Reached only when the write did not throw, so a failed revision can be tried again.
        _writtenRevision = revision;
    });
}

std::string SaveFile::KeepCopy() {
    const std::lock_guard lock(_writing);
    return _file.KeepCopy();
}

}
