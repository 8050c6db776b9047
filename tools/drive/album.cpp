/*
 * Watches a driver's frames and keeps pictures of the screens that come to rest. On every sixth
 * frame Look pairs the screen's name with the controls in reach and compares that view with the
 * last one. A view that has settled gives its overflowing texts and, when its controls are new for
 * that screen, a picture. Photograph writes the picture at once and keeps a half-size copy, from
 * which WriteSheets can later lay out the contact sheets.
 */
#include "drive/album.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/scene/scenes.h"
#include "engine/ui/scroll_snap.h"
#include "platform/stand_ins/overlay.h"

namespace quorral::drive {
namespace {

constexpr int FramesBetweenLooks = 6;
// A changed view starts at 0, so it settles on the third equal look after its first, 18 frames
// later.
constexpr int LooksUntilSettled = 3;
constexpr int MostViewsOfAKind = 4;
constexpr int SheetColumns = 6;
constexpr int SheetRows = 2;
constexpr int BytesPerPixel = 4;

/// The platform's own screen, as an ad or a store's sheet; else the top window; else the top
/// scene, or on the main scene its page.
std::string ScreenName(const Driver& driver) {
    for (const Node* node : Scenes().Kept().Children()) {
        if (node->IsActive() && node->Get<platform::Overlay>()) return node->Name();
    }
    if (const auto windows = driver.Windows(); !windows.empty()) return windows.back();
    const std::vector<std::string> scenes = driver.SceneNames();
    if (scenes.empty()) return {};
    const Node* pages = Scenes().Find(scenes.back())->Find("pages");
    const auto* pager = pages ? pages->Get<HorizontalScrollSnap>() : nullptr;
    return pager ? pager->Content().Child(pager->CurrentPage()).Name() : scenes.back();
}

// Copies row by row, as the sheet is wider than the picture. Offsets count bytes: in a sheet 10
// pixels wide, left 2 and top 1 start at (1 * 10 + 2) * 4 = 48. The picture must fit at that
// place.
void Paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.pixels.begin() + y * picture.width * BytesPerPixel,
                    picture.width * BytesPerPixel,
                    sheet.pixels.begin() + ((top + y) * sheet.width + left) * BytesPerPixel);
    }
}

}

Album::Album(Driver& driver, std::string folder) : _driver(driver), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    driver.FrameEndedEvent.Subscribe(this, [this] {
        if (++_frames % FramesBetweenLooks == 0 && _driver.IsRunning()) Look();
    });
}

void Album::Look() {
    std::pair<std::string, Controls> view{ScreenName(_driver), {}};
    for (Target& target : _driver.Targets()) {
        // Rows of one list are one kind of control, however many there are.
        std::erase_if(target.name, [](unsigned char it) { return std::isdigit(it) || it == '#'; });
        // "row1/buy" and "row2/buy" have both become "row/buy", which the set holds once.
        view.second.insert(target.name);
    }
    _looksUnchanged = view == _lastView ? _looksUnchanged + 1 : 0;
    _lastView = view;
    // Tests for exactly three, not for at least three, so a view that goes on standing still is
    // handled once.
    if (_looksUnchanged != LooksUntilSettled || view.first.empty()) return;
    // Without controls it is only passing, unless the screen never has any.
    if (view.second.empty() && HasSeen(view.first)) return;

    for (const std::string& text : _driver.OverflowingTexts()) {
        _overflowing.insert(view.first + ": " + text);
    }
    // A tutorial's steps, which offer one control each, must not use up a screen's share.
    const auto isGuided = [](const Controls& controls) { return controls.size() <= 1; };
    std::set<Controls>& seen = _views[view.first];
    // Counts the views on the same side of isGuided as this one. A screen so gets at most four
    // pictures with one control or none, and four with more. Past that, the view is not recorded
    // either.
    const auto alike = std::ranges::count(seen, isGuided(view.second), isGuided);
    if (alike < MostViewsOfAKind && seen.insert(view.second).second) Photograph(view.first);
}

void Album::Photograph(const std::string& screen) {
    const Bitmap picture = _driver.Device().Screenshot();
    // Goes in before the count is taken, so the first file of a screen ends in "-1".
    _thumbnails.emplace(screen, Halve(picture));
    Write(fmt::format("{}-{}", screen, _thumbnails.count(screen)), picture);
}

int Album::WriteSheets() const {
    int sheets = 0;
    // Only the inner loop moves on. The first picture sets the cell size and always fits, so each
    // sheet takes at least one; a picture of another size starts the next sheet.
    for (auto next = _thumbnails.begin(); next != _thumbnails.end();) {
        const int width = next->second.width;
        const int height = next->second.height;
        Bitmap sheet = BlankBitmap(width * SheetColumns, height * SheetRows);
        for (int cell = 0; cell < SheetColumns * SheetRows; ++cell, ++next) {
            if (next == _thumbnails.end()) break;
            if (next->second.width != width || next->second.height != height) break;
            // Cell 7 lands in column 7 % 6 = 1 and row 7 / 6 = 1.
            Paste(next->second, sheet, cell % SheetColumns * width, cell / SheetColumns * height);
        }
        Write(fmt::format("sheet-{:02}", ++sheets), sheet);
    }
    return sheets;
}

void Album::Write(const std::string& name, const Bitmap& picture) const {
    const std::string path = fmt::format("{}/{}.png", _folder, name);
    if (!(std::ofstream(path, std::ios::binary) << EncodePng(picture))) {
        throw DriverError("Cannot write " + path);
    }
}

}
