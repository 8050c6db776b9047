#include "locations/components.h"

#include "engine/scene/template.h"
#include "locations/ads/watch_ads_money_window.h"

namespace quorral::locations {

void RegisterLocationsComponents() {
    RegisterComponents<WatchAdsMoneyWindow>();
}

}
