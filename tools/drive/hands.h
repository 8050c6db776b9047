// Where the pointing hands of the hints lie: whole on the screen, and over no text.
#pragma once

#include <string>
#include <vector>

namespace quorral::drive {

/// The hands of the hints that point now and lie partly off the screen, are cut off by what holds
/// them, or lie over a text in view; each with what is wrong, such as "hint/hand: over 'Free'". A
/// hand that its page has moved wholly out of view is left alone.
std::vector<std::string> StrayHands();

}
