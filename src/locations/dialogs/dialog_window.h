// A girl's conversation, at the end of which she changes into her next look.
#pragma once

#include "core/audio/sound_components.h"
#include "core/config/config_manager.h"
#include "core/windows/window.h"
#include "locations/dialogs/answer_view.h"
#include "locations/dialogs/dialogs_system.h"
#include "locations/dialogs/reward_progress.h"
#include "locations/progress/location_controller.h"
#include "ui/girls/girl_views.h"

namespace quorral::locations::dialogs {

/// Arguments: [int girlId, int dialogNumber, int locationId, Action completed, Action opened].
/// Her step is already completed when it opens.
class DialogWindow : public UIWindow {
public:
    static constexpr auto AnimationStartTag = "<alpha=#00>";
    static constexpr auto AnimationEndTag = "</alpha>";
    static constexpr auto GirlModelPath = "Prefabs/Dialogs/Girls/Girl_{0}";
    static constexpr auto BackgroundTemplate = "dialog_location_{0}_background";

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    Event<> DialogCompletedEvent;
    Event<> DialogOpenedEvent;
    /// "onAnswersShown" and "onAnswered" in templates, for the hint on choosing.
    Event<> AnswersShownEvent;
    Event<> AnsweredEvent;

private:
    void OnClose() override;
    void OnWindowAppeared() override { _appeared = true; }
    void OnWindowDisappeared() override;

    void LoadTexts(int girlId, int dialogNumber);
    Routine ShowGirl(int girlId);
    Routine Begin(int girlId);
    void InitializeAnswers();
    void UpdateCounter();

    void ShowQuestion();
    void ShowAnswers();
    void HideAnswers();
    void SelectAnswer(int index);
    void PlayReaction(AnswerReaction reaction);
    void ShowReply(int index);
    void OnReplyShown();

    void StartTypingAnimation(const std::string& text, std::function<void()> callback);
    /// Blocks all input; a tap anywhere then runs `onTap`, once.
    void Lock(std::function<void()> onTap = {});
    void Unlock();

    Ref<Image> background;
    SpriteAtlas backgroundsAtlas;
    Ref<Label> question;
    std::vector<Ref<AnswerView>> answers;
    Ref<Button> viewLocker;
    Ref<Node> continueLabel;
    Ref<Label> girlName;
    Ref<Node> girlModelHolder;
    Ref<Label> counterLabel;
    /// {0} is the question's number and {1} the number of questions.
    std::string counterTemplate = "{0}/{1}";
    Ref<RewardProgress> rewardProgress;
    float typingAnimationDelay = 0.03f;
    float dialogsEndDelay = 0.7f;
    float answerAnimationDelay = 0.05f;
    Ref<CanvasGroup> uiCanvas;
    Ref<ParticleSystem> finishParticles;
    Ref<AudioRandomPlayer> audioPlayer;
    /// Her animation for each reaction, from the poorest on, and the one after it; {0} is her look.
    std::vector<std::string> reactionAnimations;
    std::string idleAnimation;

    ManagerReference<LocationController> _locationController;
    ManagerReference<ConfigManager> _configManager;
    DialogsSystem _dialogsSystem;
    /// Her look before this dialog.
    int _currentStep = 0;
    Ref<ui::GirlViewBase> _girlView;
    bool _appeared = false;
    Sequence _answersSequence;
    std::function<void()> _onLockerTap;
};

}
