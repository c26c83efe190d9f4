#include "ExceptionHandling.h"

#include <QtGlobal>

#include "LibraryApplication.h"
#include "MessageBox.h"
#include "SilentAbort.h"

namespace ui {

QString exceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

bool isSilentAbort(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

void showExceptionMessage(std::exception_ptr error) {
    messageDlg(exceptionText(error), MessageKind::Error, MessageButton::Ok);
}

void reportException(std::exception_ptr error) noexcept {
    if (!error || isSilentAbort(error)) return;
    try {
        const LibraryApplication* application = LibraryApplication::instance();
        if (ExceptionHandler handler = application ? application->exceptionHandler() : ExceptionHandler()) {
            handler(error);
            return;
        }
    } catch (...) {
        // The handler itself failed (the error dialog could not reach the database): its failure goes to the
        // default handling instead, as an error of the handler would in the original platform.
        error = std::current_exception();
        if (isSilentAbort(error)) return;
    }
    try {
        showExceptionMessage(error);
    } catch (...) {
        qWarning("ui::reportException: the error could not be shown: %s",
                 qUtf8Printable(exceptionText(error)));
    }
}

}  // namespace ui
