#include "platform/stand_ins/review_sheet.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace quorral::platform {

void ReviewSheet::Describe(Fields& fields) {
    Overlay::Describe(fields);
    fields.Add("litStars", litStars).Operation<int>("Rate", [this](int stars) { Rate(stars); });
}

void ReviewSheet::Rate(int stars) {
    for (const Ref<Node>& star : litStars) star->SetActive(stars-- > 0);
}

void SheetReview::RequestTicket(Callback<std::optional<ReviewTicket>> done) {
    _mailbox.Post([done] { done(ReviewTicket{}); });
}

void SheetReview::Launch(ReviewTicket, Callback<bool> done) {
    _mailbox.Post([this, done] {
        if (_presence.IsCovered()) return done(false);
        ShowSheet(done);
    });
}

void SheetReview::ShowSheet(const Callback<bool>& done) {
    auto& sheet = Instantiate<ReviewSheet>("Platform/ReviewSheet", Scenes().Kept());
    sheet.ClosedEvent.Subscribe(this, [this, done] {
        _mailbox.Post([this, done] {
            _presence.Uncover();
            done(true);
        });
    });
    _presence.Cover();
}

}
