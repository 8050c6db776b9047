#include "ui/components.h"

namespace quorral::ui {

void RegisterUiComponents() {}

}
