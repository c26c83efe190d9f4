/*
 * Maps each Situacao to its stored letter by enum position, and maps a letter back.
 */
#include "Situacao.h"

namespace epta {

namespace {
constexpr char kCodes[] = {'P', 'I', 'R', 'C'};  // in the order of Situacao
}  // namespace

QString codigo(Situacao situacao) {
    // Depends on Situacao's values running from 0 to 3 in the order of kCodes.
    return QString(QLatin1Char(kCodes[int(situacao)]));
}

QString literal(Situacao situacao) {
    return QLatin1Char('\'') + codigo(situacao) + QLatin1Char('\'');
}

std::optional<Situacao> situacaoDe(const QString& codigo) {
    // Empty text (a null included) and longer texts give no value.
    if (codigo.size() != 1) return std::nullopt;
    for (int i = 0; i < int(std::size(kCodes)); ++i)
        if (codigo.front() == QLatin1Char(kCodes[i])) return Situacao(i);
    return std::nullopt;
}

}  // namespace epta
