#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace ui {

// The application's exception handler: gets every exception that escapes a handler of the library's screens
// (the error dialog installs itself here). Set it on LibraryApplication.
using ExceptionHandler = std::function<void(std::exception_ptr)>;

// The message of an exception: what() read as UTF-8; "Erro desconhecido." for anything that is not a
// std::exception.
QString exceptionText(std::exception_ptr error);

bool isSilentAbort(std::exception_ptr error);

// Where an escaped exception goes: a SilentAbort is dropped; anything else goes to the installed handler of
// the LibraryApplication, or, when there is none (or it throws in turn), to showExceptionMessage. Never
// throws.
void reportException(std::exception_ptr error) noexcept;

// The default exception handling: the exception's message in an error box through the desktop.
void showExceptionMessage(std::exception_ptr error);

}  // namespace ui
