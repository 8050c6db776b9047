// Makes this folder's components usable in templates.
#pragma once

namespace quorral::events {

void RegisterEventsComponents();

}
