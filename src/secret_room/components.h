// Makes this folder's components usable in templates.
#pragma once

namespace quorral::secret_room {

void RegisterSecretRoomComponents();

}
