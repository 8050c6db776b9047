// Makes this folder's components usable in templates.
#pragma once

namespace quorral::app {

void RegisterAppComponents();

}
