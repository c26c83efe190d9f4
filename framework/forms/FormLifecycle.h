#pragma once

#include <memory>
#include <utility>

#include "platform/ui/app/Guard.h"

namespace forms {

// The framework's windows have a creation handler (FormCreate) and a destruction handler (FormDestroy) that a
// descendant replaces, calling the base first. A C++ constructor or destructor cannot reach a descendant's
// override, so a framework window is made with CreateForm, which runs FormCreate once the whole window
// exists, and lives in a FormPtr, which runs FormDestroy before deleting it:
//
//   forms::FormPtr<TF_IntegracaoEPTA> window = forms::CreateForm<TF_IntegracaoEPTA>();
//
// A FormPtr owns its window: give the window no Qt parent that would delete it too.

struct FormDeleter {
    template <class Form>
    void operator()(Form* form) const noexcept {
        ui::guarded([form] { form->FormDestroy(); });
        delete form;
    }
};

template <class Form>
using FormPtr = std::unique_ptr<Form, FormDeleter>;

// Builds the window and runs its FormCreate. An error of FormCreate goes to the caller and the window is
// deleted (without FormDestroy).
template <class Form, class... Args>
FormPtr<Form> CreateForm(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    form->FormCreate();
    return FormPtr<Form>(form.release());
}

}  // namespace forms
