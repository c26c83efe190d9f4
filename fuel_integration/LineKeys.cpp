/*
 * Hands out line keys from a batch of a hundred reserved from the sequence, and fetches a new
 * batch only when the current one is used up.
 */
#include "LineKeys.h"

#include "boundary/SharedRoutines.h"

namespace epta {

namespace {
constexpr int kKeysTakenTogether = 100;
}

double LineKeys::next() {
    // Both values start at 0, so the first call fetches too.
    if (m_next == m_reserved.size()) {
        m_reserved = ProximosSequenciais(QStringLiteral("NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM"),
                                         kKeysTakenTogether);
        m_next = 0;
    }
    return m_reserved.at(m_next++);
}

}  // namespace epta
