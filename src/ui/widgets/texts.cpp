#include "ui/widgets/texts.h"

namespace quorral::ui {

std::string CountdownText(TimeSpan left, std::string_view underADay) {
    left = std::max(left, TimeSpan::Zero());
    if (left.Days() == 0) return left.Format(underADay);
    return FormatText(Localization::Localize("Common/DaysAndTime"), left.Days(),
                      left.Format("hh:mm:ss"));
}

}
