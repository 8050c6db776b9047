/*
 * Plays a dialog as a loop: type the question, show the answers, play the reaction and reward for
 * the chosen one, type the reply, then wait for a tap or close. The steps are chained by
 * callbacks, and the locker over the view decides what a tap does meanwhile: finish the typing, go
 * on, or nothing. `_dialogsSystem` holds the current node, which must not move on until its reply
 * has been read. Closing plays a farewell in which the girl takes her next look, and completion is
 * reported after the window has disappeared.
 */
#include "locations/dialogs/dialog_window.h"

#include "core/config/resource_loader.h"
#include "engine/scene/template.h"

namespace quorral::locations::dialogs {
namespace {

// On closing, the fade and the step forward start together, so the girl's next look begins 0.7 + 1
// = 1.7 seconds in and the window goes after 3.7.
constexpr float ControlsFadeDuration = 0.3f;
constexpr float StepForwardDuration = 0.7f;
constexpr float FinalScale = 1.2f;
constexpr float OldLookDuration = 1;
constexpr float NewLookDuration = 2;

// In UTF-8 the later bytes of a character have the top bits 10: for the two bytes C3 A9, C3 & C0
// is C0 and starts one, A9 & C0 is 80 and does not.
bool StartsCodePoint(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The hidden rest is laid out too, so that the lines stay put while letters appear.
std::string HideFrom(const std::string& text, std::size_t offset) {
    return text.substr(0, offset) + DialogWindow::AnimationStartTag + text.substr(offset) +
           DialogWindow::AnimationEndTag;
}

}

void DialogWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("background", background).Add("backgroundsAtlas", backgroundsAtlas);
    fields.Add("question", question).Add("answers", answers).Add("viewLocker", viewLocker);
    fields.Add("continueLabel", continueLabel).Add("girlName", girlName);
    fields.Add("girlModelHolder", girlModelHolder).Add("counterLabel", counterLabel);
    fields.Add("counterTemplate", counterTemplate).Add("rewardProgress", rewardProgress);
    fields.Add("typingAnimationDelay", typingAnimationDelay);
    fields.Add("dialogsEndDelay", dialogsEndDelay);
    fields.Add("answerAnimationDelay", answerAnimationDelay).Add("uiCanvas", uiCanvas);
    fields.Add("finishParticles", finishParticles).Add("audioPlayer", audioPlayer);
    fields.Add("reactionAnimations", reactionAnimations).Add("idleAnimation", idleAnimation);
    fields.Signal("onAnswersShown", AnswersShownEvent).Signal("onAnswered", AnsweredEvent);
}

// Reads girl id, dialog number, location id, and the actions for completion and opening, in that
// order; a missing number counts as 0 and a missing action as null.
void DialogWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    const int girlId = args.Get<int>(0).value_or(0);
    const int dialogNumber = args.Get<int>(1).value_or(0);
    const int locationId = args.Get<int>(2).value_or(0);
    DialogCompletedEvent.Listen(this, args.Get<Action>(3).value_or(nullptr));
    DialogOpenedEvent.Listen(this, args.Get<Action>(4).value_or(nullptr));
    DialogOpenedEvent.Raise();

    background->SetSprite(backgroundsAtlas.GetSprite(FormatText(BackgroundTemplate, locationId)));
    LoadTexts(girlId, dialogNumber);
    _dialogsSystem.MoveNext();
    rewardProgress->Initialize(girlId);
    InitializeAnswers();
    HideAnswers();
    UpdateCounter();
    continueLabel->SetActive(false);
    viewLocker->ClickedEvent.Subscribe(this, [this] {
        // The action is taken out before it runs, so it runs once, and a new one that it sets
        // through Lock, as ShowQuestion does, is not overwritten.
        if (const auto onTap = std::exchange(_onLockerTap, {})) onTap();
    });
    Lock();
    StartRoutine(Begin(girlId));
}

void DialogWindow::LoadTexts(int girlId, int dialogNumber) {
    // The step is paid for, so a missing document must not keep the player from its reward.
    RunLogged("DialogWindow.LoadTexts", [&] {
        using namespace config;
        const auto list = _configManager->GetConfig<DialogGirlDataList>(DialogGirlDataList::Key);
        if (const auto* girl = FindBy(list.girls, &DialogGirlData::id, girlId)) {
            girlName->SetTerm(girl->name);
        }
        // If this throws, the assignment does not happen; Begin looks at the node count and closes
        // a dialog without nodes, which still reports completion.
        _dialogsSystem =
            DialogsSystem(_configManager->GetConfig<Dialog>(Dialog::Key(girlId, dialogNumber)));
    });
}

Routine DialogWindow::ShowGirl(int girlId) {
    const auto model = co_await ResourceLoader::Load<Template>(FormatText(GirlModelPath, girlId));
    const int girlIndex = _locationController->GetGirlIndex(girlId);
    // The dialog goes on without a figure: `_girlView` stays null, and its later uses check for
    // that.
    if (!model || girlIndex < 0) co_return;
    _girlView = Instantiate<ui::GirlViewBase>(model, *girlModelHolder);
    // Three completed dialog steps give look 2 during the dialog and look 3 in OnClose.
    _currentStep = _locationController->CountCompletedSteps(StepType::Dialog, girlIndex) - 1;
    _girlView->UpdateStates(_currentStep, true);
}

Routine DialogWindow::Begin(int girlId) {
    co_await ShowGirl(girlId);
    co_await Until([this] { return _appeared; });
    _dialogsSystem.NodesCount() > 0 ? ShowQuestion() : Close();
}

void DialogWindow::InitializeAnswers() {
    for (int i = 0; i < std::ssize(answers); ++i) {
        answers[i]->AddSelectionAction(this, [this, i] { SelectAnswer(i); });
    }
}

void DialogWindow::UpdateCounter() {
    counterLabel->SetText(FormatText(counterTemplate, _dialogsSystem.CurrentNodeIndex(),
                                     _dialogsSystem.NodesCount()));
}

void DialogWindow::ShowQuestion() {
    continueLabel->SetActive(false);
    UpdateCounter();
    StartTypingAnimation(Localization::Localize(_dialogsSystem.GetQuestion()),
                         [this] { ShowAnswers(); });
}

void DialogWindow::ShowAnswers() {
    // The hiding may still be running, and must not go on beside the showing.
    _answersSequence.Complete();
    _answersSequence = NewSequence();
    const auto& offered = _dialogsSystem.GetAnswers();
    for (int i = 0; i < std::ssize(offered); ++i) {
        // The window needs a button for each answer offered; `at` throws when there are more
        // answers.
        const Ref<AnswerView> view = answers.at(i);
        view->SetText(Localization::Localize(offered[i].answer));
        view->SetReaction(offered[i].reaction);
        // Not before it is in place, or a double tap on the typing would answer unseen.
        const Sequence show = view->SetVisible(true).Call([=] { view->SetInteractable(true); });
        _answersSequence.Insert(i * answerAnimationDelay, show);
    }
    _answersSequence.Call([this] { AnswersShownEvent.Raise(); });
}

void DialogWindow::HideAnswers() {
    _answersSequence = NewSequence();
    // Goes through all the buttons, also those the last question left unused, and makes each deaf
    // to taps before its fade starts.
    for (int i = 0; i < std::ssize(answers); ++i) {
        answers[i]->SetInteractable(false);
        answers[i]->SetSelected(false);
        _answersSequence.Insert(i * answerAnimationDelay, answers[i]->SetVisible(false));
    }
}

void DialogWindow::SelectAnswer(int index) {
    const AnswerReaction reaction = _dialogsSystem.GetAnswers().at(index).reaction;
    // An answer can be tapped while later ones are still appearing.
    _answersSequence.Complete();
    Lock();
    answers[index]->SetSelected(true);
    AnsweredEvent.Raise();
    PlayReaction(reaction);
    rewardProgress->SetReactionStartPosition(answers[index]->GetReactionIconPosition());
    rewardProgress->UpdateValue(reaction).OnComplete([this, index] { ShowReply(index); });
}

void DialogWindow::PlayReaction(AnswerReaction reaction) {
    const auto index = static_cast<std::size_t>(reaction);
    // A negative reaction turns into a huge index by the cast above and is refused here too.
    if (!_girlView || _currentStep < 0 || index >= reactionAnimations.size()) return;
    for (auto* figure : _girlView->GetNode().GetAllInChildren<SkeletonGraphic>()) {
        figure->SetAnimation(FormatText(reactionAnimations[index], _currentStep), false);
        // Queued behind the reaction, which plays once; the idle animation then loops.
        figure->AddAnimation(FormatText(idleAnimation, _currentStep), true);
    }
}

void DialogWindow::ShowReply(int index) {
    HideAnswers();
    StartTypingAnimation(Localization::Localize(_dialogsSystem.GetAnswers()[index].reply),
                         [this] { OnReplyShown(); });
}

void DialogWindow::OnReplyShown() {
    if (_dialogsSystem.MoveNext()) {
        continueLabel->SetActive(true);
        Lock([this] { ShowQuestion(); });
    } else {
        Lock();
        CallAfter(dialogsEndDelay, [this] { Close(); });
    }
}

void DialogWindow::StartTypingAnimation(const std::string& text, std::function<void()> callback) {
    question->SetText(HideFrom(text, 0));
    const Sequence typing = NewSequence();
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // A cut inside a character would show broken text: "n" followed by C3 A9 stops after 1 and
        // 3 bytes, not after 2.
        if (end < text.size() && !StartsCodePoint(text[end])) continue;
        typing.Wait(typingAnimationDelay).Call([=, this] {
            question->SetText(HideFrom(text, end));
        });
    }
    typing.OnComplete([=, this] {
        // Before the callback, because OnReplyShown sets a lock of its own that Unlock would take
        // away.
        Unlock();
        callback();
    });
    Lock([typing] { typing.Complete(); });
}

void DialogWindow::Lock(std::function<void()> onTap) {
    _onLockerTap = std::move(onTap);
    viewLocker->SetActive(true);
}

void DialogWindow::Unlock() {
    _onLockerTap = {};
    viewLocker->SetActive(false);
}

// The base class's OnClose is held back as the last step, so the window stays up through the
// farewell.
void DialogWindow::OnClose() {
    NewSequence()
        .Append(Fade(uiCanvas, 0, ControlsFadeDuration))
        .Join(Move(girlModelHolder, {}, StepForwardDuration))
        .Join(Scale(girlModelHolder, FinalScale, StepForwardDuration))
        .Call([this] { finishParticles->Restart(); })
        .Call([this] { audioPlayer->PlayAudio(); })
        .Wait(OldLookDuration)
        .Call([this] {
            if (_girlView) _girlView->UpdateStates(_currentStep + 1, true);
        })
        .Wait(NewLookDuration)
        .Call([this] { UIWindow::OnClose(); });
}

void DialogWindow::OnWindowDisappeared() {
    UIWindow::OnWindowDisappeared();
    DialogCompletedEvent.Raise();
}

}
