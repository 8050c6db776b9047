#include "secret_room/components.h"

namespace quorral::secret_room {

void RegisterSecretRoomComponents() {}

}
