// A one-time hint that points to the room when a new player first runs out of energy.
#pragma once

#include "core/save/data_saver.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/wallet/wallet.h"
#include "engine/ui/button.h"

namespace quorral::locations {

/// It only shows in the run in which the slot machine's tutorial was completed.
class BackToRoomTutorial : public Component {
public:
    static constexpr auto SlotMachineTutorialId = tutorial::SlotMachine;

    void Describe(Fields& fields) override;
    void ActivateComponents(bool active);
    void CompleteTutorial();

private:
    void OnCreated() override;
    void OnTutorialCompleted(const std::string& id);
    void OnWalletUpdated(CurrencyType currency);
    void OnRoomButtonClicked(bool value);

    /// The key under which its completion is saved.
    std::string tutorialId;
    std::vector<Ref<Node>> tutorialComponents;
    Ref<Toggle> roomButton;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<DataSaver> _dataSaver;
    /// The energy has run out once; it stays set when energy comes back.
    bool _active = false;
    bool _completed = false;
};

}
