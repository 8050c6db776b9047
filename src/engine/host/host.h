// Everything that the game needs of the machine under it. The platform layer implements it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host/ad_client.h"
#include "engine/host/analytics_clients.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/host/notification_service.h"
#include "engine/host/review_client.h"
#include "engine/host/sound_device.h"

namespace quorral::inline engine {

/// What was chosen when the game was started.
struct LaunchSettings {
    PlatformKind platform = PlatformKind::Desktop;
    /// Whether the debug page can be opened.
    bool debug = false;
    /// The page whose "date" header is the network time.
    std::string timeServer = "http://www.debian.org/";
    /// Takes the place of the player's own choice unless empty.
    std::string language;
    std::uint64_t seed = 1;
    /// Worker tasks run on the main thread, so that a run repeats exactly.
    bool deterministic = false;
};

struct Host {
    LaunchSettings settings;
    AssetSource& assets;
    DataFolder& data;
    DeviceClock& clock;
    Device& device;
    HttpClient& http;
    SoundDevice& sound;
    AdClient& ads;
    ReviewClient& review;
    AppsFlyerClient& appsFlyer;
    FirebaseClient& firebase;
    FacebookClient& facebook;
    GameAnalyticsClient& gameAnalytics;
    /// Null unless a tool is watching.
    AnalyticsObserver* analyticsObserver;
    NotificationService& notifications;
};

/// The running engine's host.
Host& GetHost();

}
