/*
 * Fills the tournament windows from the TournamentManager and sends the player's decisions back to
 * it. Open reads the standing and the configuration into the widgets, fixed updates keep the
 * countdowns current, and button or manager events drive the rest. Places inside the manager count
 * from 0, while labels and the place field of a reward count from 1. On the result window,
 * collecting runs as a routine: photos are stored first, then Pay hands out each reward, and
 * closing marks the result as collected.
 */
#include "slot_machine/tournament/tournament_windows.h"

#include "core/analytics/analytics_manager.h"
#include "core/config/resource_loader.h"
#include "core/numbers/value_formatter.h"
#include "core/util/list_extensions.h"
#include "core/util/persistent_texture_loader.h"
#include "core/wallet/income.h"
#include "locations/chat/chat_manager.h"
#include "ui/widgets/texts.h"

namespace quorral::slot_machine::tournament {
namespace {

using locations::photo_chat::ChatManager;

// Hands out one reward without waiting, which lets Collect pay the whole list in one go. A type
// other than photo, coins or energy is passed over.
void Pay(const config::Reward& reward) {
    constexpr auto Source = "tournament_finish";
    if (reward.type == RewardType::Photo) {
        ManagersHolder::GetManager<AnalyticsManager>().SendProductMovement(ProductAction::Received,
                                                                           "photo", Source);
        for (int i = 0; i < std::ssize(reward.messages); ++i) {
            ManagersHolder::GetManager<ChatManager>().AddMessage(reward.chatId, i);
        }
    } else if (reward.type == RewardType::Coins || reward.type == RewardType::Energy) {
        // The tournament's Coins are the wallet's Money, so the two enums need this mapping.
        const auto currency =
            reward.type == RewardType::Coins ? CurrencyType::Money : CurrencyType::Energy;
        CreditIncome(currency, reward.amount, Source);
    }
}

}

void TournamentEntryWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("timerLabel", timerLabel).Add("timerTextKey", timerTextKey);
    fields.Add("scoreLabel", scoreLabel).Add("scoreTextKey", scoreTextKey);
}

void TournamentEntryWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // The score is set once per opening; only the countdown is refreshed afterwards.
    scoreLabel->SetTerm(scoreTextKey.key, _tournamentManager->CurrentPlayer().points);
    // Fills the countdown now, so the label does not wait for the first fixed update.
    UpdateTimer();
}

void TournamentEntryWindow::FixedUpdate() {
    _tournamentManager->Active() ? UpdateTimer() : Close();
}

void TournamentEntryWindow::UpdateTimer() {
    timerLabel->SetTerm(timerTextKey.key, ui::CountdownText(_tournamentManager->TimeLeft()));
}

void TournamentWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("playerViews", playerViews).Add("currentPlayerView", currentPlayerView);
    fields.Add("avatarsAtlas", avatarsAtlas).Add("timerLabel", timerLabel);
    fields.Add("timerTextTemplate", timerTextTemplate).Add("scrollRect", scrollRect);
}

void TournamentWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    FillRows();
    FillRewards();
    UpdateTimer();
    // Only the rows are refilled on a change. FillRewards stays out of the subscription because
    // AddReward adds to a row, and a second run would repeat the rewards.
    _tournamentManager->CurrentPlayerUpdatedEvent.Subscribe(this, &TournamentWindow::FillRows);
}

void TournamentWindow::UpdateTimer() {
    timerLabel->SetTerm(timerTextTemplate, ui::CountdownText(_tournamentManager->TimeLeft()));
}

// Fills the fixed rows and, when the player stands below them, the extra row. With 10 rows, a
// place of 4 hides the extra row and scrolls to the fifth; a place of 12 fills the extra row,
// labelled 13, and scrolls to the top.
void TournamentWindow::FillRows() {
    const std::vector<Player> players = _tournamentManager->Players();
    // The checked access throws when there are fewer players than rows, so the list must be at
    // least as long as playerViews.
    for (int i = 0; i < std::ssize(playerViews); ++i) FillRow(*playerViews[i], players.at(i), i);

    const int place = _tournamentManager->CurrentPlayerPlace();
    const bool listed = place < std::ssize(playerViews);
    currentPlayerView->SetActive(!listed);
    if (!listed) FillRow(*currentPlayerView, players[place], place);
    ScrollTo(playerViews.at(listed ? place : 0)->GetNode());
}

// Serves the listed rows and the extra one alike. The index counts from 0, hence the added 1 on
// the label.
void TournamentWindow::FillRow(PlayerView& row, const Player& player, int index) const {
    row.SetAvatar(avatarsAtlas.GetSprite(player.avatar));
    row.SetNicknameLabel(player.nickname);
    row.SetPlaceLabel(index + 1);
    row.SetPointsLabel(player.points);
    row.SetCurrentPlayer(player.id == _tournamentManager->CurrentPlayerId());
}

void TournamentWindow::FillRewards() {
    // Rewards are matched to rows by their position in this list, not by their place field, so the
    // first place must come first. More places than rows would throw.
    const auto& places = _tournamentManager->TournamentConfig().rewards;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (const config::Reward& reward : places[i].rewards) {
            playerViews.at(i)->AddReward(reward.type, reward.amount);
        }
    }
}

void TournamentWindow::ScrollTo(const Node& row) {
    // Not through world positions, which all coincide while the window is still scaled to nothing.
    Node& content = scrollRect->Content();
    // The row's position is read below, so the layout has to be up to date first.
    content.RebuildLayout();
    const float middle = scrollRect->GetNode().LocalRect().Center().y;
    // Moves the content until the row lies on the viewport's middle. With a middle of -300 and a
    // row at -500, the content goes to 200, and 200 - 500 is -300 again.
    content.SetLocalPosition({content.LocalPosition().x, middle - row.LocalPosition().y});
    // Speed left over from a drag would carry the content away from the new position.
    scrollRect->StopMovement();
    // A row near either end cannot be centred without leaving a gap, so the content is pulled back
    // within its limits.
    scrollRect->ClampContent();
}

void TournamentFinishedWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("avatars", avatars).Add("avatar", avatar).Add("positionLabel", positionLabel);
    fields.Add("rewardsHolder", rewardsHolder).Add("rewardViewTemplate", rewardViewTemplate);
    fields.Add("collectButton", collectButton).Add("closeButton", closeButton);
}

void TournamentFinishedWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // From 1, for the label and for the lookup: a manager's place of 2 is shown as 3 and finds the
    // reward whose place is 3.
    const int place = _tournamentManager->CurrentPlayerPlace() + 1;
    avatar->SetSprite(avatars.GetSprite(_tournamentManager->CurrentPlayer().avatar));
    positionLabel->SetText(ToCurrencyString(place));

    const auto& places = _tournamentManager->TournamentConfig().rewards;
    if (const auto* won = FindBy(places, &config::PlaceReward::place, place)) {
        _rewards = won->rewards;
    }
    // Exactly one of the two buttons shows: close when the place wins nothing, collect otherwise.
    closeButton->SetActive(_rewards.empty());
    collectButton->SetActive(!_rewards.empty());
    rewardsHolder->SetActive(!_rewards.empty());
    for (const config::Reward& reward : _rewards) {
        Instantiate<RewardView>(rewardViewTemplate, *rewardsHolder)
            .UpdateView(reward.type, reward.amount);
    }

    closeButton->ClickedEvent.Subscribe(this, &Window::Close);
    collectButton->ClickedEvent.Subscribe(this, [this] {
        // The exchange returns the old value, so the first click starts the routine and later
        // ones, made while photos still load, do nothing.
        if (!std::exchange(_collecting, true)) StartRoutine(Collect());
    });
}

Routine TournamentFinishedWindow::Collect() {
    // The waiting comes first: everything is then paid and marked in one step, so a game that
    // ends at any moment has either all of the reward or all of it still to collect.
    for (const config::Reward& reward : _rewards) {
        if (reward.type == RewardType::Photo) co_await StorePhotos(reward);
    }
    // Asked after the waiting, so the answer is current. Keep any co_await out from here to Close,
    // or the game could end with the reward paid but not marked.
    if (!_tournamentManager->RewardCollected()) std::ranges::for_each(_rewards, Pay);
    Close();
}

// The reward is taken by value because a coroutine keeps its own copy of such a parameter while
// suspended.
Routine TournamentFinishedWindow::StorePhotos(config::Reward reward) {
    for (const int messageId : reward.messages) {
        const auto* message = ManagersHolder::GetManager<ChatManager>().GetMessageData(messageId);
        if (!message) continue;
        const Sprite photo =
            co_await ResourceLoader::Load<Sprite>(TournamentChatPath + message->photo);
        // A photo that fails to load is skipped and does not hold back the payment.
        if (photo) PersistentTextureLoader::SetTexture(message->photo, photo);
    }
}

void TournamentFinishedWindow::OnClose() {
    // Runs however the window is closed, also for a place without a reward. Collect relies on it
    // and does not mark the reward itself.
    _tournamentManager->CollectReward();
    UIWindow::OnClose();
}

void TournamentProfileWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("avatarViewTemplate", avatarViewTemplate).Add("avatarsHolder", avatarsHolder);
    fields.Add("saveButton", saveButton).Add("avatarsAtlas", avatarsAtlas);
    fields.Add("toggleGroup", toggleGroup);
}

void TournamentProfileWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Starting from the present avatar means that saving without a choice keeps it.
    _selectedAvatar = _tournamentManager->CurrentPlayer().avatar;
    for (const std::string& name : _tournamentManager->TournamentConfig().avatars) {
        auto& view = Instantiate<TournamentAvatarView>(avatarViewTemplate, *avatarsHolder);
        view.GetNode().SetName(name);
        view.SetAvatar(avatarsAtlas.GetSprite(name));
        view.SetToggleGroup(toggleGroup);
        view.SetSelected(name == _selectedAvatar);
        // Subscribed after SetSelected, so the initial selection is not taken for a choice. The
        // name is captured by value, since the loop's reference ends with each pass.
        view.AvatarSelectedEvent.Subscribe(this, [this, name](bool selected) {
            // The toggle being switched off reports false. Ignoring that makes the order of the
            // off and on events irrelevant.
            if (selected) _selectedAvatar = name;
        });
    }
    saveButton->ClickedEvent.Subscribe(this, &TournamentProfileWindow::Save);
}

void TournamentProfileWindow::Save() {
    _tournamentManager->SetCurrentPlayerAvatar(_selectedAvatar);
    Close();
}

}
