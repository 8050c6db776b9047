// Makes the engine's own components usable in templates. The engine calls it when it starts.
#pragma once

namespace quorral::inline engine {

void RegisterEngineComponents();

}
