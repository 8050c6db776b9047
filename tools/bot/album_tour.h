// The album's last errands: to the screens that the bot had no use for in its game.
#pragma once

#include "bot/player.h"

namespace quorral::bot {

/// Opens by touch the windows that a player reaches from the menus, on the main screen.
void TourWindows(Player& player, drive::Driver& game);
/// The tutorial's spins win more cups than the tournament's entry asks for, so that its window,
/// which shows only while a tournament runs, is opened with the clock turned back into one.
void ShowTournamentEntry(Player& player, drive::Driver& game);
/// Puts up the ad and the store's review sheet of the desktop, which the driver has no use for.
void ShowPlatformScreens(Player& player, drive::Driver& game);

}
