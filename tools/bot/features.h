// How the bot plays each feature. A Play, Visit or other errand starts and ends on the main screen
// with no window open, and does nothing while its feature is locked or has nothing to offer. An
// Answer deals with a window that is already on top.
#pragma once

#include "bot/player.h"

namespace quorral::bot {

/// Answers every window that opens, until none has for `calm` seconds.
void AnswerWindows(Player& player, double calm = Player::Pause);
void OpenTab(Player& player, const std::string& tab);
/// Taps what a new player finds still locked, and reads what opens it.
void PeekAtLocks(Player& player);

void PlayIntroduction(Player& player);

void SpendEnergy(Player& player);
void AnswerRaid(Player& player);
void VisitLeaderboard(Player& player);
void AnswerLeaderboard(Player& player);
void AnswerTournamentResult(Player& player);

void BuyUpgrades(Player& player);
void AnswerDialog(Player& player);
void AnswerRateUs(Player& player);
void ReadChats(Player& player);

void AnswerWheel(Player& player);
void AnswerCalendar(Player& player);
void AnswerPhotoPack(Player& player);
void ClaimCalendarDay(Player& player);
void ClimbCoinLadder(Player& player);
void ClimbEnergyLadder(Player& player);

void PlayBets(Player& player);
void PlayDates(Player& player);
void PlayFrozenGirls(Player& player);
void VisitSecretRoom(Player& player);

}
