// Photographs every screen that a driver comes across, for a person to look through.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/assets/bitmap.h"

namespace quorral::drive {

/// A screen is photographed once it has stood still, and again when it offers other controls.
class Album : public Object {
public:
    /// Writes "<screen>-<n>.png" into the folder, which is created.
    Album(Driver& driver, std::string folder);

    bool HasSeen(const std::string& screen) const { return _views.contains(screen); }
    /// The texts that were too large for their boxes, each after the name of its screen.
    const std::set<std::string>& OverflowingTexts() const { return _overflowing; }
    /// Writes "sheet-<n>.png" with all the pictures at half their size. Answers how many sheets.
    int WriteSheets() const;

private:
    using Controls = std::set<std::string>;

    void Look();
    void Photograph(const std::string& screen);
    void Write(const std::string& name, const Bitmap& picture) const;

    Driver& _driver;
    std::string _folder;
    std::map<std::string, std::set<Controls>> _views;
    std::multimap<std::string, Bitmap> _thumbnails;
    std::set<std::string> _overflowing;

    std::pair<std::string, Controls> _lastView;
    int _frames = 0;
    int _looksUnchanged = 0;
};

}
