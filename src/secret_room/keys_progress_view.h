// The bar that shows how many of the secret room's keys the player holds.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "secret_room/secret_room_locker.h"

namespace quorral::secret_room {

/// Starts hidden. The slider's maximum, from the template, is the number of keys required.
class KeysProgressView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Sequence Show() { return Move(moveEndPosition, moveDuration, ease); }
    Sequence Hide() { return Move(moveStartPosition, moveDuration, ease); }
    Sequence Move(Vec2 endValue, float duration, Ease moveEase);
    /// Takes the bar to the keys held now, in place of a change that is still running.
    Sequence UpdateValue(float duration);
    Sequence UpdateValue(bool animated) { return UpdateValue(animated ? valueChangeDuration : 0); }

private:
    void OnCreated() override { GetNode().SetPosition(moveStartPosition); }
    void UpdateLabel();

    Ref<Slider> slider;
    Ref<Label> progressLabel;
    std::string progressTextTemplate = "{0}/{1}";
    float moveDuration = 0.3f;
    Vec2 moveStartPosition;
    Vec2 moveEndPosition;
    Ease ease;
    float valueChangeDuration = 0.3f;

    Sequence _valueChange;
    ManagerReference<SecretRoomLocker> _secretRoomLocker;
};

}
