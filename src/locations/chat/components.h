// Makes the photo chat's components usable in templates.
#pragma once

namespace quorral::locations::photo_chat {

void RegisterChatComponents();

}
