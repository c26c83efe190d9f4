#pragma once

#include <QString>
#include <vector>

#include "Catalogue.h"

namespace soapgen {

struct Generated {
    QString header;
    QString source;
};

// The C++ of a catalogue: the enumerations as enum classes, one data class per type (value fields named "F"
// and the member name, presence flags for optional members, setters that mark them present, a destructor
// that frees what the object owns), the service interfaces as abstract classes, and one registration
// function. Types are named by the catalogues in `imports` as well; throws std::runtime_error naming the
// file and line of a type it cannot resolve.
Generated generate(const Catalogue& catalogue, const std::vector<Catalogue>& imports);

}  // namespace soapgen
