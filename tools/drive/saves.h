// Ready-made players for tools and tests, built through the game's own rules.
#pragma once

#include <string>

namespace quorral::drive {

class Driver;

enum class Progress {
    /// A fresh installation, before the privacy window.
    New,
    /// Halfway through the second venue, with the side features' tutorials still to come and the
    /// secret room still locked.
    Middle,
    /// Most of the way through the last venue, with every feature unlocked and every tutorial done.
    Late
};

/// Writes that player's save into the driver's data folder, which must be a fresh one, and launches
/// the game on it. Like any launch it runs no frame: the loading screen and the greetings follow.
void StartFrom(Driver& driver, Progress progress);

/// Quits, and puts a JSON value into the saved object of that type, at a place like "/0/id".
void EditSave(Driver& driver, const std::string& type, const std::string& place,
              const std::string& json);

}
