// The main screen's pager and its tabs, which choose the first page from the tutorials' progress.
#pragma once

#include "core/tutorial/tutorial_manager.h"
#include "engine/ui/scroll_snap.h"

namespace quorral::ui {

class QuorralHorizontalScrollSnap : public HorizontalScrollSnap {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    int startScreen = 0;
    int tutorialStartScreen = 0;
    std::string tutorialKey;
    ManagerReference<TutorialManager> _tutorialManager;
};

class QuorralPaginationManager : public PaginationManager {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    std::vector<Ref<Toggle>> menuButtons;
    int slotMachineButtonIndex = 1;
    int roomButtonIndex = 3;
    ManagerReference<TutorialManager> _tutorialManager;
};

}
