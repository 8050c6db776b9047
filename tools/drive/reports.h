// What the driver has to tell, as JSON. Other tools read these fields: add to them, and keep them.
#pragma once

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace quorral::drive {

using Json = nlohmann::ordered_json;

Json ReportScreen(const Driver& driver);
Json ReportState(Driver& driver);
Json ReportSaved(const Driver& driver);
/// Forgets the analytics events, sounds and links that it reports.
Json TakeEvents(Driver& driver);

}
