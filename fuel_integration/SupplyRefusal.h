#pragma once

#include <QStringList>
#include <array>
#include <exception>
#include <functional>
#include <span>

#include "boundary/LibraryError.h"

namespace epta {

// A supply file or record the integration cannot read, as one of the numbered strings below and its
// arguments: its message is the Portuguese text, and a screen tells it in its user's language.
class SupplyRefusal : public LibraryError {
public:
    SupplyRefusal(const char* stringId, QStringList arguments);

    // The text in the language of `texto`, which gives a numbered string's template by its id.
    QString text(const std::function<QString(const char*)>& texto) const;

private:
    const char* m_stringId;
    QStringList m_arguments;
};

// A refusal's numbered string: its id and its texts in Portuguese, Spanish and English.
struct RefusalString {
    const char* id;
    std::array<const char*, 3> texts;
};

// The refusals' numbered strings, for the screens' translation tables.
std::span<const RefusalString> supplyRefusalStrings();

// A failure as a screen shows it: a refusal in the language of `texto`, anything else as it is.
std::exception_ptr inLanguage(std::exception_ptr failure, const std::function<QString(const char*)>& texto);

}  // namespace epta
