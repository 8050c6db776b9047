#include "platform/components.h"

#include "engine/scene/template.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/review_sheet.h"

namespace quorral::platform {

void RegisterPlatformComponents() {
    RegisterComponents<HouseAd, ReviewSheet>();
}

}
