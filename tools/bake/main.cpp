// quorral-bake turns the sources under assets/ into the files that the game loads.
#include <fmt/core.h>

#include <cstdlib>

#include "bake/art_reader.h"
#include "bake/atlas.h"
#include "bake/contact_sheets.h"
#include "bake/jobs.h"
#include "bake/synthesiser.h"

namespace quorral::bake {
namespace {

constexpr const char* Usage = R"(usage: quorral-bake assets SOURCES BAKED FONT
       quorral-bake sheets BAKED OUTPUT [ATLAS-PREFIX...]
QUORRAL_BAKE_CACHE names a cache folder to share between builds.
)";

// An unset or empty variable gives a folder beside the baked one: build/baked goes with
// build/bake-cache.
fs::path CacheFolder(const fs::path& baked) {
    const char* shared = std::getenv("QUORRAL_BAKE_CACHE");
    return shared && *shared ? fs::path(shared) : baked.parent_path() / "bake-cache";
}

void AddCopies(const fs::path& sources, Catalog& catalog) {
    for (const fs::path folder : {"config", "locale", "templates"}) {
        for (const fs::path& file : ListFiles(sources / folder)) {
            catalog.AddFile(folder / file, ReadFile(sources / folder / file));
        }
    }
}

void AddSounds(const fs::path& folder, const Cache& cache, Catalog& catalog) {
    // ListSources skips this file for its underscore; its text goes into the parsing of each score
    // instead.
    const fs::path voicesFile = folder / "_voices.snd";
    const std::string voices = fs::exists(voicesFile) ? ReadFile(voicesFile) : "";
    std::vector<Job> jobs;
    for (const fs::path& file : ListSources(folder, ".snd")) {
        // The entry is made now and filled by its job. The job keeps an index, as a reference
        // would dangle when later additions move the vector's storage.
        const size_t slot = catalog.files.size();
        catalog.AddFile(("sound" / file).replace_extension(".wav"), {});
        jobs.push_back({folder / file, [&, file, slot] {
                            const std::string source = ReadFile(folder / file);
                            // The key covers the shared voices too, so a change to them is not
                            // answered with an old sound.
                            catalog.files[slot].bytes = cache.GetOrMake(
                                ContentKey(voices + source),
                                [&] { return ToWav(Synthesise(ParseScore(source, voices))); });
                        }});
    }
    // Returns only when the jobs are done, so their references to local variables and to `catalog`
    // stay valid.
    RunJobs(jobs);
}

// Only in the folders that the bake fills, so that a mistyped path loses nothing else.
void RemoveStale(const fs::path& baked, const std::set<fs::path>& current) {
    for (const char* folder : {"atlases", "config", "locale", "skeletons", "sound", "templates"}) {
        // ListFiles returns a finished list, so removing files does not disturb a running walk
        // through the folder.
        for (const fs::path& file : ListFiles(baked / folder)) {
            if (!current.contains(baked / folder / file)) fs::remove(baked / folder / file);
        }
    }
}

void BakeAssets(const fs::path& sources, const fs::path& baked, const fs::path& font) {
    // ListFiles takes a missing folder for an empty one, so without this test earlier output could
    // end up as stale.
    if (!fs::is_directory(sources)) throw std::runtime_error(sources.string() + ": no such folder");
    const Cache cache(CacheFolder(baked));
    Catalog catalog = ReadArt(sources);
    catalog.AddFile("fonts/main.ttf", ReadFile(font));
    AddCopies(sources, catalog);
    AddSounds(sources / "sound", cache, catalog);

    auto current = BakeAtlases(catalog.sprites, baked / "atlases", cache);
    for (const auto& [path, bytes] : catalog.files) {
        WriteFile(baked / path, bytes);
        // Spelled from `baked` on, just as RemoveStale looks it up.
        current.insert(baked / path);
    }
    // Last, so that a bake which throws earlier removes nothing.
    RemoveStale(baked, current);
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[0] == "assets") {
        BakeAssets(arguments[1], arguments[2], arguments[3]);
    } else if (arguments.size() >= 3 && arguments[0] == "sheets") {
        WriteContactSheets(arguments[1], arguments[2], {arguments.begin() + 3, arguments.end()});
    } else {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}
}

int main(int argc, char** argv) {
    try {
        // Leaves out the program's name, so arguments[0] is the command.
        return quorral::bake::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
