// The windows that greet the player when the main screen starts, and the offer packs' buttons.
#pragma once

#include "core/shop/packs_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/button.h"

namespace quorral::rewards {

class PacksView : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("packViews", packViews); }

private:
    struct PackView {
        std::string packId;
        Ref<Button> button;
        std::string windowId;

        void Describe(Fields& fields);
    };

    void OnCreated() override;
    void BindButton(const PackView& view);
    void StartGreetings();
    /// The arguments of a pack's window.
    WindowArgs Completion(const std::string& packId);

    std::vector<PackView> packViews;

    ManagerReference<PacksManager> _packsManager;
    ManagerReference<WindowsManager> _windowsManager;
};

}
