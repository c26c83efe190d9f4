#pragma once

#include <exception>

namespace ui {

// Thrown to leave a handler without any message: the guarded-handler wrapper swallows it silently.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override;
};

}  // namespace ui
