// The desktop's store review: a small sheet of stars. The rating goes nowhere.
#pragma once

#include "engine/host/review_client.h"
#include "platform/stand_ins/overlay.h"
#include "platform/stand_ins/presence.h"

namespace quorral::platform {

class ReviewSheet : public Overlay {
public:
    void Describe(Fields& fields) override;

private:
    void Rate(int stars);

    std::vector<Ref<Node>> litStars;
};

class SheetReview : public ReviewClient, public Object {
public:
    SheetReview(Mailbox& mailbox, Presence& presence) : _mailbox(mailbox), _presence(presence) {}

    void RequestTicket(Callback<std::optional<ReviewTicket>> done) override;
    void Launch(ReviewTicket ticket, Callback<bool> done) override;

private:
    void ShowSheet(const Callback<bool>& done);

    Mailbox& _mailbox;
    Presence& _presence;
};

}
