/*
 * Composes the cast's still pictures and adds them to the catalog. ExpandPhoto stacks a background
 * scene, loose pieces and posed models in one drawing, each in the space of the photo's camera,
 * the frame's camera or the finished picture; what is drawn first lies beneath what follows.
 * ExpandPortraits gets its avatar by handing a temporary photo element to ExpandPhoto, and draws
 * loose outerwear and a still of each look straight from the figure.
 */
#include <fmt/format.h>

#include "bake/cast/expansion.h"
#include "bake/cast/figure.h"
#include "bake/jigsaw.h"

namespace quorral::bake::cast {
namespace {

/// How far apart, in the rig's units, the figures of a group photo stand.
constexpr float GroupSpacing = 250;
constexpr float PhotoDensity = 2.0f / 3;
constexpr float CoverDensity = 0.12f;
constexpr float CoverBlur = 30;

/// The body and, where she has any, all of her outerwear.
std::vector<std::string> AllGroups(pugi::xml_node rig) {
    std::vector<std::string> groups{""};
    for (const pugi::xml_node group : rig.children("group")) {
        groups.emplace_back(group.attribute("name").value());
    }
    return groups;
}

/// The transform that shows `width` units around a centre in a picture of the given size.
std::string Camera(const std::vector<float>& size, float x, float y, float width, float tilt) {
    // Read from the right: the centre moves to the origin, the scene is scaled and tilted, then
    // moved to the middle of the picture. With size 900 by 1200, centre 720 1260 and width 1200,
    // the scale is 0.75 and the centre lands on 450 600. The picture's height plays no part in the
    // scale.
    return fmt::format("translate({} {}) rotate({}) scale({}) translate({} {})", size[0] / 2,
                       size[1] / 2, tilt, size[0] / width, -x, -y);
}

void DrawPieces(const Library& library, Drawing& drawing, pugi::xml_attribute names,
                const Palette& palette) {
    for (const std::string& name : Split(names.value())) {
        drawing.Draw(library.Get("piece", name), palette);
    }
}

void DrawModels(const Library& library, Drawing& drawing, pugi::xml_node photo, float spacing) {
    const std::vector<std::string> names = Split(photo.attribute("who").value());
    // Semicolons part the models' poses, since one model's entry may itself list several poses
    // separated by spaces.
    const std::vector<std::string> poses = Split(photo.attribute("pose").value(), ';');
    for (size_t i = 0; i < names.size(); ++i) {
        const pugi::xml_node character = library.Get("character", names[i]);
        const Figure figure(library, character, LookOf(character, photo.attribute("look").as_int()),
                            photo.attribute("prop").value());
        // The row is centred on 0 and runs from right to left: two models 250 apart stand at 125
        // and -125, a single one at 0.
        const float x =
            spacing * (static_cast<float>(names.size() - 1) / 2 - static_cast<float>(i));
        // Every second model is turned the other way, and `flip` reverses the whole row.
        const bool flipped = photo.attribute("flip").as_bool() != (i % 2 == 1);
        drawing.BeginGroup(fmt::format("translate({} 0) scale({} 1)", x, flipped ? -1 : 1));
        // With fewer poses than models the list starts over; with none, the stance alone is used.
        figure.Draw(drawing, figure.MakePose(poses.empty() ? "" : poses[i % poses.size()]),
                    photo.attribute("outerwear").as_bool() ? AllGroups(figure.Rig())
                                                           : std::vector<std::string>{""});
        drawing.EndGroup();
    }
}

void AddBlurredCover(SpriteSource photo, Catalog& catalog) {
    // "Photos/beach" becomes "PhotosBlurred/beach". The name must hold a slash, as insert throws
    // at npos.
    const std::string name = std::string(photo.name).insert(photo.name.rfind('/'), "Blurred");
    photo.options.scale = CoverDensity;
    catalog.AddBlurredCopy(std::move(photo), name, {.radius = CoverBlur});
}

void ExpandAvatar(const Library& library, pugi::xml_node character, Catalog& catalog) {
    const std::string name = character.attribute("name").value();
    const pugi::xml_attribute twin = character.attribute("twin");
    // The document owns the photo element and has to live until ExpandPhoto returns.
    pugi::xml_document document;
    pugi::xml_node photo = document.append_child("photo");
    photo.append_attribute("name") = ("Avatars/" + name).c_str();
    photo.append_attribute("who") = (name + " " + twin.value()).c_str();
    photo.append_attribute("frame") = twin ? "twin-avatar" : "avatar";
    photo.append_attribute("pose") = "portrait";
    // A prop that is not empty clears what the look holds; the name must still be a part in the
    // library.
    photo.append_attribute("prop") = "nothing";
    photo.append_attribute("behind") = "avatar-ground";
    ExpandPhoto(library, photo, catalog);
}

void ExpandOuterwear(const Library& library, pugi::xml_node character, Catalog& catalog) {
    const Figure figure(library, character, LookOf(character, 0));
    for (const pugi::xml_node group : figure.Rig().children("group")) {
        const char* name = group.attribute("name").value();
        const pugi::xml_node slot = figure.Rig().find_child_by_attribute("slot", "group", name);
        // The group's first slot decides: when it has no layers, the whole group is skipped.
        if (figure.Variants(slot).empty()) continue;
        Drawing drawing(library);
        figure.Draw(drawing, figure.MakePose(group.attribute("pose").value()), {name});
        const Box box = Box::Parse(group.attribute("box").value());
        catalog.AddSprite(
            {fmt::format("Outerwear/{}_{}", character.attribute("name").value(), name),
             drawing.ToSvg(box, box.width, box.height),
             {.scale = figure.Rig().attribute("density").as_float()}});
    }
}

}

void ExpandPortraits(const Library& library, pugi::xml_node character, Catalog& catalog) {
    ExpandAvatar(library, character, catalog);
    ExpandOuterwear(library, character, catalog);
    int index = 0;
    for (const pugi::xml_node look : character.children("look")) {
        const Figure figure(library, character, look);
        Drawing drawing(library);
        figure.Draw(drawing, figure.MakePose(""), {""});
        const Box box = Box::Parse(figure.Rig().attribute("box").value());
        catalog.AddSprite(
            {fmt::format("Stills/{}_look{}", character.attribute("name").value(), index++),
             drawing.ToSvg(box, box.width, box.height),
             {.scale = figure.Rig().attribute("stillDensity").as_float(), .ownPage = true}});
    }
}

void ExpandPhoto(const Library& library, pugi::xml_node photo, Catalog& catalog) {
    const pugi::xml_node frame = library.Get("frame", photo.attribute("frame").value());
    const std::vector<float> size = Numbers(frame.attribute("size").value(), {900, 1200});
    // Pieces are coloured by the first character named in `who`; an empty list throws here.
    const Palette palette =
        library.PaletteOf(library.Get("character", Split(photo.attribute("who").value()).at(0)));
    const float tilt = photo.attribute("tilt").as_float();

    Drawing drawing(library);
    const std::vector<float> view = Numbers(photo.attribute("view").value(), {720, 1260, 1200});
    drawing.BeginGroup(Camera(size, view[0], view[1], view[2], tilt));
    DrawPieces(library, drawing, photo.attribute("scene"), palette);
    drawing.EndGroup();
    DrawPieces(library, drawing, photo.attribute("behind"), palette);

    const std::vector<float> shot = Numbers(frame.attribute("view").value(), {0, 0, 900});
    drawing.BeginGroup(
        Camera(size, shot[0] - photo.attribute("shift").as_float(), shot[1], shot[2], tilt));
    DrawPieces(library, drawing, photo.attribute("under"), palette);
    DrawModels(library, drawing, photo, frame.attribute("spacing").as_float(GroupSpacing));
    drawing.EndGroup();
    DrawPieces(library, drawing, photo.attribute("over"), palette);

    const SpriteSource sprite{photo.attribute("name").value(),
                              drawing.ToSvg({0, 0, size[0], size[1]}, size[0], size[1]),
                              {.scale = frame.attribute("density").as_float(PhotoDensity)}};
    // A frame with a jigsaw leaves here, so neither of the two additions below runs for it.
    if (const int pieces = frame.attribute("jigsaw").as_int()) {
        return AddJigsaw(sprite, size[0], pieces, catalog);
    }
    catalog.AddSprite(sprite);
    // `blurred` is read from the element around the photo, so it holds for the photos beside it
    // too. An avatar has only its document there and gets no blurred copy.
    if (photo.parent().attribute("blurred").as_bool()) AddBlurredCover(sprite, catalog);
}

void ExpandSprite(const Library& library, pugi::xml_node sprite, Catalog& catalog) {
    Drawing drawing(library);
    // The sprite's own attributes serve as palette entries over the common ones.
    drawing.Draw(sprite, library.PaletteOf(sprite));
    const Box box = Box::Parse(sprite.attribute("box").value());
    catalog.AddSprite({sprite.attribute("name").value(),
                       drawing.ToSvg(box, box.width, box.height),
                       {.scale = sprite.attribute("density").as_float(1)}});
}

}
