// The photo that a training earns: its picture on the way to the chat, and its safe arrival.
#pragma once

#include "engine/ui/image.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location_controller.h"

namespace quorral::locations {

/// Adds the message of every completed training that lacks it, as after a quit in mid-flight.
void DeliverMissedPhotos(const LocationController& locations, photo_chat::ChatManager& chat);

class TrainingPhoto : public Component {
public:
    void Describe(Fields& fields) override;
    /// A special photo is shown blurred, since it arrives locked.
    void SetMessage(int girlId, int messageIndex);

private:
    Ref<Image> image;
    Ref<Node> lockedView;
    SpriteAtlas photosAtlas;
    SpriteAtlas blurredPhotosAtlas;
    ManagerReference<photo_chat::ChatManager> _chatManager;
};

}
