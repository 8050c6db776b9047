// quorral-absurd-saves: puts absurd values into every field of a save, one at a time, and checks
// that the game still starts and plays. See docs/testing.md.
#include <nlohmann/json.hpp>

#include "core/save/save_file.h"
#include "engine/host/stored_settings.h"
#include "monkey/monkey.h"
#include "monkey/way_home.h"
#include "platform/desktop/command_line.h"

namespace quorral::monkey {
namespace {

using Json = nlohmann::ordered_json;

/// Enough to place bets, join the tournament and leave marks in most records.
constexpr int ActionsBeforeTheSave = 2500;

struct Installation {
    std::string save;
    std::string settings;
    DateTime now;
};

Installation PlayForAWhile(int seed) {
    Session session({});
    session.Do("start-from late");
    Monkey(session, seed).Play(ActionsBeforeTheSave);
    session.Do("quit");
    const DataFolder& folder = session.Device().data;
    return {folder.Read(SaveFile::Name).value(), folder.Read(StoredSettings::FileName).value(),
            session.Device().clock.LocalNow()};
}

std::vector<Json> AbsurdValuesFor(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_boolean()) return {!value.get<bool>()};
    if (value.is_number_float()) return {-1.0, 1e300};
    if (value.is_number()) return {-1, 0, 99, Limits::min(), Limits::max(), "text"};
    if (value.is_array()) return {Json::array(), Json::array({Json::object()})};
    if (!value.is_string()) return {Json::object()};

    const std::string text = value;
    if (DateTime::Parse(text)) return {"0001-01-01", "9999-12-31T23:59:59"};
    if (BigInt::Parse(text)) return {"-5", std::string(400, '9')};
    if (TimeSpan::Parse(text)) return {"-10000000.00:00", "10000000.00:00"};
    return {"nonsense", 99};
}

/// Of a list, the first element stands for all.
void ListEdits(const std::string& type, const std::string& place, const Json& value,
               std::vector<std::string>& edits) {
    for (const Json& absurd : AbsurdValuesFor(value)) {
        edits.push_back(
            fmt::format("edit-save {} {} {}", type, place.empty() ? "/" : place, absurd.dump()));
    }
    if (!value.is_structured()) return;
    for (const auto& member : value.items()) {
        ListEdits(type, place + '/' + member.key(), member.value(), edits);
        if (value.is_array()) break;
    }
}

bool Survives(const Installation& installation, const std::string& edit) {
    drive::DriverOptions options;
    options.device.now = installation.now;
    Session session(options);
    session.allowsDebts = true;
    try {
        session.Do("quit");
        session.Device().data.Write(SaveFile::Name, installation.save);
        session.Device().data.Write(StoredSettings::FileName, installation.settings);
        session.Do("{}", edit);
        session.Do("relaunch");
        RandomGenerator chance;
        FindWayHome(session, chance);
        session.Do("quit");
        return true;
    } catch (const Finding& finding) {
        fmt::print("FOUND with {:.120}: {}\n", edit, finding.what());
        return false;
    }
}

int Main(int argc, char** argv) {
    int seed = 1;
    std::size_t first = 0;
    std::size_t stride = 1;
    bool verbose = false;
    platform::CommandLine program("Starts Quorral from saves with absurd values.",
                                  "quorral-absurd-saves");
    program.Add("--seed", seed, "Of the play that makes the save");
    program.Add("--first", first, "The number of the first edit to try");
    program.Add("--stride", stride, "Try only every Nth edit").Positive();
    program.AddFlag("--verbose", verbose, "Print each edit before it is tried");
    if (const auto status = program.Parse(argc, argv)) return *status;

    const Installation installation = PlayForAWhile(seed);
    std::vector<std::string> edits;
    for (const SavedObject& object : DecodeSave(installation.save).containers) {
        ListEdits(object.type, "", object.value.Tree(), edits);
    }
    int tried = 0;
    int findings = 0;
    for (std::size_t index = first; index < edits.size(); index += stride, ++tried) {
        if (verbose) fmt::print("{}: {:.120}\n", index, edits[index]);
        std::fflush(stdout);
        findings += !Survives(installation, edits[index]);
    }
    fmt::print("{} saves, {} findings\n", tried, findings);
    return findings == 0 ? 0 : 1;
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::monkey::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-absurd-saves: {}\n", error.what());
        return 1;
    }
}
