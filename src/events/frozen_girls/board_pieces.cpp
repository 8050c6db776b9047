/*
 * Moves and animates the pieces of the dice board. Board turns a step into a path of tile
 * positions, and Pin turns that path into a sequence of moves. DiceButton forwards its clicks and
 * builds the flashing of the faces. State changes when a sequence is built, not when it plays: the
 * pin's index and the order of the faces are already those after the roll.
 */
#include "events/frozen_girls/board_pieces.h"

#include "core/util/list_extensions.h"

namespace quorral::events::frozen_girls {

void Tile::Describe(Fields& fields) {
    fields.Optional("tile", tile).Optional("icon", icon).Optional("amountLabel", amountLabel);
    fields.Optional("rewardViewHolder", rewardViewHolder);
}

void Tile::SetIcon(Sprite sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void Tile::SetTile(Sprite sprite) {
    if (tile) tile->SetSprite(std::move(sprite));
}

void Tile::SetAmountLabel(std::string text) {
    if (amountLabel) amountLabel->SetText(std::move(text));
}

void Tile::ActivateRewardViewHolder(bool active) {
    if (rewardViewHolder) rewardViewHolder->SetActive(active);
}

void Pin::Describe(Fields& fields) {
    fields.Signal("onStepped", SteppedEvent);
}

Sequence Pin::Move(const std::vector<Vec2>& positions, bool immediately) {
    const Sequence walk = NewSequence();
    Vec2 last = GetNode().Position();
    for (const Vec2 position : positions) {
        // An immediate move happens inside this loop, and the sequence that comes back is empty.
        if (immediately) {
            GetNode().SetPosition(position);
            continue;
        }
        // A path from MovePin begins with the tile the pin stands on. That first move goes nowhere
        // and so raises no event, though it still takes its StepDuration.
        if (std::exchange(last, position) != position) walk.Call([this] { SteppedEvent.Raise(); });
        walk.Append(Behaviour::Move(this, position, StepDuration));
    }
    return walk;
}

Sequence Pin::Move(Vec2 position, bool immediately) {
    return Move(std::vector{position}, immediately);
}

void Board::Describe(Fields& fields) {
    fields.Add("tiles", tiles).Add("pin", pin);
}

void Board::OnStarted() {
    const int stored = _dataSaver->GetData(FrozenGirlsBoardPinPosition, 0);
    // A stored index that does not fit the current number of tiles falls back to the first tile.
    _index = stored >= 0 && stored < TilesCount() ? stored : 0;
    pin->Move(PositionOf(_index), true);
}

Sequence Board::MovePin(int step) {
    std::vector<Vec2> path;
    // The index may run past the end, as PositionOf wraps it. On 27 tiles, a step of 3 from 25
    // visits 25, 26, 0 and 1, and the new index is 28 % 27 = 1.
    for (int index = _index; index <= _index + step; ++index) path.push_back(PositionOf(index));
    _index = (_index + step) % TilesCount();
    _dataSaver->PutData(FrozenGirlsBoardPinPosition, _index);
    return pin->Move(path);
}

void DiceButton::Describe(Fields& fields) {
    fields.Add("button", button).Add("faces", faces).Add("faceChangeInterval", faceChangeInterval);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
    fields.Add("scaleDuration", scaleDuration).Add("unScaleDuration", unScaleDuration);
    fields.Signal("onFaceShown", FaceShownEvent);
}

void DiceButton::OnCreated() {
    Shuffle(faces);
    ShowFace(faces.at(0));
    button->ClickedEvent.Subscribe(this, [this] { DiceButtonClickedEvent.Raise(); });
}

void DiceButton::ShowFace(const Ref<DiceFace>& shown) {
    for (const auto& face : faces) face->SetActive(face == shown);
}

Sequence DiceButton::Scale(float endValue, float duration) {
    return NewSequence().Append(Behaviour::Scale(this, endValue, duration));
}

Sequence DiceButton::PlayAnimation(int dots) {
    constexpr float RestDuration = 0.2f;
    const auto rolled = faces.at(IndexOf(faces, dots, [](auto face) { return face->Dots(); }));
    std::erase(faces, rolled);

    // The rolled face takes the place of the last of the others.
    auto flashed = faces;
    // Needs at least two faces, because one has just been taken out and back() must not meet an
    // empty list.
    flashed.back() = rolled;
    const Sequence roll = Scale(scaleValue, scaleDuration);
    for (int index = 0; const auto& face : flashed) {
        roll.Call([=, this] {
            ShowFace(face);
            FaceShownEvent.Raise();
        });
        // The first face waits 0 seconds, as it is usually the one already showing. With six faces
        // and the default interval the next ones wait 0.2, 0.4 and 0.6, and the rolled face
        // follows without a wait of its own.
        if (face != rolled) roll.Wait(faceChangeInterval * static_cast<float>(index++));
    }

    // The calls above hold their own copies of the faces, so reordering the list does not disturb
    // this roll.
    Shuffle(faces);
    faces.insert(faces.begin(), rolled);
    return roll.Wait(RestDuration).Append(Scale(unScaleValue, unScaleDuration));
}

}
