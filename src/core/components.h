// Makes this folder's components usable in templates.
#pragma once

namespace quorral::inline core {

void RegisterCoreComponents();

}
