/*
 * Supplies the fixed what() text of SilentAbort.
 */
#include "SilentAbort.h"

namespace ui {

const char* SilentAbort::what() const noexcept {
    return "Operation aborted";
}

}  // namespace ui
