#include "ui/widgets/main_pager.h"

namespace quorral::ui {

void QuorralHorizontalScrollSnap::Describe(Fields& fields) {
    HorizontalScrollSnap::Describe(fields);
    fields.Add("startScreen", startScreen).Add("tutorialStartScreen", tutorialStartScreen);
    fields.Add("tutorialKey", tutorialKey);
}

void QuorralHorizontalScrollSnap::OnCreated() {
    const bool taught = _tutorialManager->IsCompleted(tutorialKey);
    SetStartingScreen(taught ? startScreen : tutorialStartScreen);
    HorizontalScrollSnap::OnCreated();
}

void QuorralPaginationManager::Describe(Fields& fields) {
    PaginationManager::Describe(fields);
    fields.Add("menuButtons", menuButtons).Add("slotMachineButtonIndex", slotMachineButtonIndex);
    fields.Add("roomButtonIndex", roomButtonIndex);
}

void QuorralPaginationManager::OnCreated() {
    PaginationManager::OnCreated();
    const bool taught = _tutorialManager->IsCompleted(tutorial::Start);
    const int selected = taught ? slotMachineButtonIndex : roomButtonIndex;
    for (int i = 0; i < std::ssize(menuButtons); ++i) menuButtons[i]->SetOn(i == selected);
}

}
