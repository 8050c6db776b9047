// Everything that one bake has to produce, and the way for a generator to add to it.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorral::bake {

enum class BlurKind { Gaussian, Motion };

struct Blur {
    BlurKind kind = BlurKind::Gaussian;
    float radius = 0;  // The standard deviation, in canvas units.
};

struct SpriteOptions {
    float scale = 1;                // Pixels per canvas unit.
    std::array<float, 4> border{};  // Nine-slice: left, bottom, right, top.
    bool ownPage = false;           // Big pictures get one anyway.
    std::optional<Blur> blur{};
};

struct SpriteSource {
    std::string name;  // "<Atlas>/<name>"
    std::string svg;   // A whole document; its width and height are the size in canvas units.
    SpriteOptions options{};
    std::string origin{};  // The source file, for error messages.
};

struct OutputFile {
    std::string path;  // Relative to the baked folder.
    std::string bytes;
};

struct Catalog {
    std::vector<SpriteSource> sprites;
    std::vector<OutputFile> files;

    void AddSprite(SpriteSource sprite);
    // Adds `sprite` again, blurred, under a name that may be in another atlas.
    void AddBlurredCopy(SpriteSource sprite, std::string name, Blur blur);
    void AddFile(std::string path, std::string bytes);
};

// Composes sprites and files from data under `assets`; throws to report a bad source. It runs on
// every bake, so it only builds text. Its SVG may refer to anything in art/_defs.svg.
using Generator = void (*)(const std::filesystem::path& assets, Catalog& catalog);

// Call it from a file's initialiser: `const bool Registered = RegisterGenerator(GenerateCast);`
bool RegisterGenerator(Generator generator);

void RunGenerators(const std::filesystem::path& assets, Catalog& catalog);

}
