#pragma once

#include <QString>
#include <optional>

namespace epta {

// Where an import stands, stored in its header's SITUACAO as one letter. An import is pending while its lines
// are coming in or some line is invalid, imported once every line is valid, processed once its requisitions
// are booked, and cancelled once they are undone.
enum class Situacao { Pendente, Importado, Processado, Cancelado };

// The stored letter: P, I, R or C.
QString codigo(Situacao situacao);
// The letter as an SQL literal ('P'), for statements that name a situation.
QString literal(Situacao situacao);
// The situation a stored letter stands for; none for anything else (a null included).
std::optional<Situacao> situacaoDe(const QString& codigo);

}  // namespace epta
