/*
 * Checks text before it reaches the database, throwing DatabaseError with a message in Portuguese
 * for the user.
 */
#include "TypedText.h"

#include "DatabaseError.h"

namespace db {

void checkTypedText(QStringView text) {
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t c = text[index].unicode();
        // Every UTF-16 unit of 32 or above passes, surrogates included. The position in the
        // message counts from 1.
        if (c >= 32 || c == u'\t' || c == u'\n' || c == u'\r') continue;
        throw DatabaseError(
            QStringLiteral("O texto contém o caractere de controle #%1 na posição %2, que não "
                           "pode ser gravado nem pesquisado.")
                .arg(int(c))
                .arg(index + 1));
    }
}

void checkLikePattern(QStringView pattern) {
    // The length is measured in UTF-8 bytes, so "ã" counts as two.
    if (pattern.toUtf8().size() <= kLikePatternLimit) return;
    throw DatabaseError(QStringLiteral("A palavra pesquisada é longa demais: o limite é de %1 bytes.")
                            .arg(kLikePatternLimit));
}

}  // namespace db
