#include "secret_room/components.h"

#include "engine/scene/template.h"
#include "secret_room/keys_progress_view.h"

namespace quorral::secret_room {

void RegisterSecretRoomComponents() {
    RegisterComponents<KeysProgressView>();
}

}
