#pragma once

#include <QVariant>
#include <functional>

#include "Situacao.h"

namespace db {
class Database;
}

namespace epta {

enum class ProcessingKind { Process, Undo };

enum class ProcessingOutcome {
    Done,      // the package booked (or cancelled) every line
    Repaired,  // an earlier run had done the work but not the situation: only the situation was set
};

// Processes an imported import into stock requisitions, or undoes a processed one, through the ERP
// database's package. The requisitions, the lines and the import's situation change in one transaction
// (ImportTransaction, which also makes sure the import is still where this workstation saw it): after a
// crash either everything happened or nothing did. `saveSituation` writes the new situation (the screen
// saves its header with it) inside that transaction.
//
// An import left between the two by an older version, which committed the package's work and the situation
// apart (every line booked while the import is still imported, or none booked while it is still
// processed), is repaired in one step: only its situation is set, and the outcome says so.
//
//     if (epta::processImport(database, key, epta::ProcessingKind::Process, save) ==
//         epta::ProcessingOutcome::Repaired)
//         log(repairedText);
//
// Throws ImportChanged when another workstation moved the import on, and the package's refusals as
// database errors; nothing is written then.
ProcessingOutcome processImport(db::Database& database, const QVariant& importId, ProcessingKind kind,
                                const std::function<void(Situacao)>& saveSituation);

}  // namespace epta
