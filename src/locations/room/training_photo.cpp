/*
 * Both parts identify a photo by girl id and message index: DeliverMissedPhotos derives the
 * indexes from saved progress, and TrainingPhoto looks up the message to pick its sprite.
 */
#include "locations/room/training_photo.h"

namespace quorral::locations {

void DeliverMissedPhotos(const LocationController& locations, photo_chat::ChatManager& chat) {
    for (int id = LocationController::FirstLocationId; id <= locations.MaxLocationId(); ++id) {
        if (!locations.LocationUnlocked(id)) continue;
        for (int girl = 0; girl < locations.GetGirlsCount(id); ++girl) {
            // Trainings are counted apart from other steps, because their number gives the message
            // indexes: 2 completed trainings ask for messages 0 and 1.
            const int trainings = locations.CountCompletedSteps(id, StepType::Training, girl);
            for (int i = 0; i < trainings; ++i)
                chat.AddMessageOnce(locations.GetGirlId(id, girl), i);
        }
    }
}

void TrainingPhoto::Describe(Fields& fields) {
    fields.Add("image", image).Add("lockedView", lockedView);
    fields.Add("photosAtlas", photosAtlas).Add("blurredPhotosAtlas", blurredPhotosAtlas);
}

void TrainingPhoto::SetMessage(int girlId, int messageIndex) {
    const auto* message = _chatManager->FindMessageData(girlId, messageIndex);
    // An unknown message counts as not locked, which leaves an empty sprite and no lock.
    const bool locked = message && message->isSpecial;
    const SpriteAtlas& atlas = locked ? blurredPhotosAtlas : photosAtlas;
    image->SetSprite(message ? atlas.GetSprite(message->photo) : Sprite());
    lockedView->SetActive(locked);
}

}
