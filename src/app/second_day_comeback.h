// Reports the player who comes back on the calendar day after the first launch.
#pragma once

namespace quorral::app {

void RecordFirstLaunch();
/// Sends "second_day_comeback", once, when today is the day after the recorded launch.
void CheckSecondDayComeBack();

}
