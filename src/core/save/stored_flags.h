// Yes-or-no values in the stored settings, which outlast a reset of the save.
#pragma once

#include "engine/host/stored_settings.h"

namespace quorral::inline core {

inline bool GetStoredFlag(std::string_view key) {
    return GetStoredSettings().GetInt(key) != 0;
}

/// Reaches the disk at once.
inline void StoreFlag(std::string_view key, bool value) {
    GetStoredSettings().SetInt(key, value ? 1 : 0);
    GetStoredSettings().Save();
}

}
