/*
 * Collects the sprites and files of a bake by moving them into lists, and calls the registered
 * generators in the order of their registration.
 */
#include "bake/catalog.h"

namespace quorral::bake {
namespace {

// Built on the first call, so files' initialisers may register in whatever order they run.
std::vector<Generator>& Generators() {
    static std::vector<Generator> generators;
    return generators;
}

}

void Catalog::AddSprite(SpriteSource sprite) {
    sprites.push_back(std::move(sprite));
}

void Catalog::AddBlurredCopy(SpriteSource sprite, std::string name, Blur blur) {
    sprite.name = std::move(name);
    sprite.options.blur = blur;
    AddSprite(std::move(sprite));
}

void Catalog::AddFile(std::string path, std::string bytes) {
    files.push_back({std::move(path), std::move(bytes)});
}

bool RegisterGenerator(Generator generator) {
    Generators().push_back(generator);
    return true;
}

void RunGenerators(const std::filesystem::path& assets, Catalog& catalog) {
    for (Generator generator : Generators()) generator(assets, catalog);
}

}
