// The store's in-app review: first a ticket, then the flow that the ticket allows.
#pragma once

#include <optional>

#include "engine/base/object.h"

namespace quorral::inline engine {

struct ReviewTicket {
    int id = 0;
};

/// Answers come on the main thread, in a later frame.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;

    /// Answers no ticket on an error.
    virtual void RequestTicket(Callback<std::optional<ReviewTicket>> done) = 0;
    /// The application is paused while the flow shows. Answers false on an error.
    virtual void Launch(ReviewTicket ticket, Callback<bool> done) = 0;
};

}
