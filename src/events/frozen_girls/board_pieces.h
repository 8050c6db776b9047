// What lies on the dice board: the ring of tiles, the pin that walks it, and the die.
#pragma once

#include "core/save/data_saver.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorral::events::frozen_girls {

/// Its setters do nothing for a part that the template leaves out.
class Tile : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Sprite sprite);
    void SetTile(Sprite sprite);
    void SetAmountLabel(std::string text);
    void ActivateRewardViewHolder(bool active);

private:
    Ref<Image> tile;
    Ref<Image> icon;
    Ref<Label> amountLabel;
    Ref<Node> rewardViewHolder;
};

class Pin : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Through each position in turn.
    Sequence Move(const std::vector<Vec2>& positions, bool immediately = false);
    Sequence Move(Vec2 position, bool immediately = false);

    /// It sets off for another tile.
    Event<> SteppedEvent;

private:
    static constexpr float StepDuration = 0.5f;
};

class Board : public Component {
public:
    /// Misspelt in existing saves.
    static constexpr auto FrozenGirlsBoardPinPosition = "ForzenGirlsBoardPinPosition";

    void Describe(Fields& fields) override;

    int CurrentPinIndex() const { return _index; }
    /// The new tile is current, and stored, at once.
    Sequence MovePin(int step);

private:
    void OnStarted() override;
    int TilesCount() const { return static_cast<int>(tiles.size()); }
    Vec2 PositionOf(int index) const { return tiles[index % TilesCount()]->GetNode().Position(); }

    /// In ring order.
    std::vector<Ref<Tile>> tiles;
    Ref<Pin> pin;

    int _index = 0;
    ManagerReference<DataSaver> _dataSaver;
};

class DiceFace : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("dots", dots); }
    int Dots() const { return dots; }

private:
    int dots = 1;
};

class DiceButton : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Flashes through the faces, ever slower, and stops on that one.
    Sequence PlayAnimation(int dots);
    Sequence Scale(float endValue, float duration);

    Event<> DiceButtonClickedEvent;
    /// Another face has turned up.
    Event<> FaceShownEvent;

private:
    void OnCreated() override;
    void ShowFace(const Ref<DiceFace>& shown);

    Ref<Button> button;
    /// In the order of the next roll, starting with the one that shows.
    std::vector<Ref<DiceFace>> faces;
    float faceChangeInterval = 0.2f;
    float scaleValue = 1.2f;
    float unScaleValue = 1;
    float scaleDuration = 0.3f;
    float unScaleDuration = 0.3f;
};

}
