// Input data model: the one static instance and its reset.
#include "input/input_model.h"

#include <memory>

#include "core/constant_init.h"

namespace torvi {

TORVI_CONSTINIT_WITH_TEXT InputModel g_Input;

// The model is several megabytes, so it is rebuilt in place: assigning a
// temporary InputModel{} would put a copy of that size on the stack.
void Reset_Input_Model() {
    std::destroy_at(&g_Input);
    std::construct_at(&g_Input);
}

}  // namespace torvi
