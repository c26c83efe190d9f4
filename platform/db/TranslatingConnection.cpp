/*
 * Implements the part of a driver connection that does not depend on the dialect. Each entry point
 * gets the statement's translation from translated(), which caches it by text. A plain statement's
 * single step goes to the driver's runStep hooks. A block's steps are run here, each stretch of
 * them under a savepoint held by UnitOfWork.
 */
#include "TranslatingConnection.h"

#include <algorithm>
#include <optional>

#include "DatabaseError.h"
#include "OracleTranslator.h"
#include "UnitOfWork.h"

namespace db {

namespace {
constexpr int kTranslationCacheLimit = 64;
// Every block uses this one name. Each unit releases its savepoint before the next unit opens one
// under the same name.
const QString kBlockSavepoint = QStringLiteral("anonymous_block");
}  // namespace

ResultSet TranslatingConnection::execute(const QString& sql, const QList<BoundValue>& params) {
    const TranslatedSql translated = this->translated(sql);
    if (translated.isBlock) {
        runBlock(translated.steps, params);
        ResultSet done;
        done.rowsAffected = 1;
        return done;
    }
    // A text with no steps returns an empty ResultSet.
    if (translated.steps.isEmpty()) return {};  // only blanks and comments: nothing to do
    return runStep(translated.steps.first(), params);
}

QList<ResultSet> TranslatingConnection::executeRepeatedly(const QString& sql, const QList<BoundValue>& params,
                                                          int times) {
    const TranslatedSql translated = this->translated(sql);
    // Only a plain statement reaches the driver's repeated form. A block or an empty statement
    // goes through execute() once per run.
    if (!translated.isBlock && !translated.steps.isEmpty())
        return runStepRepeatedly(translated.steps.first(), params, times);
    QList<ResultSet> results;
    for (int run = 0; run < times; ++run) results.append(execute(sql, params));
    return results;
}

QList<ResultSet> TranslatingConnection::runStepRepeatedly(const TranslatedStep& step,
                                                          const QList<BoundValue>& params, int times) {
    QList<ResultSet> results;
    for (int run = 0; run < times; ++run) results.append(runStep(step, params));
    return results;
}

void TranslatingConnection::applyRowChange(const QString& sql, const QList<BoundValue>& params,
                                           const QString& whenNoRowChanged) {
    const TranslatedSql translated = this->translated(sql);
    if (translated.isBlock) return runBlock(translated.steps, params);      // counted as one row done
    // A statement with no steps changes no row, so it fails as a vanished row would.
    if (translated.steps.isEmpty()) throw DatabaseError(whenNoRowChanged);  // nothing to run changes nothing
    runRowChange(translated.steps.first(), params, whenNoRowChanged);
}

void TranslatingConnection::runRowChange(const TranslatedStep& step, const QList<BoundValue>& params,
                                         const QString& whenNoRowChanged) {
    if (runStep(step, params).rowsAffected == 0) throw DatabaseError(whenNoRowChanged);
}

void TranslatingConnection::runBlock(const QList<TranslatedStep>& steps, const QList<BoundValue>& params) {
    constexpr auto kOpening = UnitOfWork::Opening::Savepoint;
    // The unit is held in an optional so it can be replaced after a COMMIT step. If a step throws,
    // the current unit's destructor rolls back to its savepoint. For "BEGIN A; COMMIT; B; END;"
    // the sequence is: savepoint, A, release, commit, savepoint, B, release. A failure in B undoes
    // only B.
    std::optional<UnitOfWork> unit(std::in_place, *this, kBlockSavepoint, kOpening);
    for (const TranslatedStep& step : steps) {
        if (step.kind == TranslatedStep::Kind::Sql) {
            runStep(step, params);
            continue;
        }
        unit->commit();
        commit();
        unit.emplace(*this, kBlockSavepoint, kOpening);
    }
    unit->commit();
}

TranslatedSql TranslatingConnection::translated(const QString& sql) {
    // A cached translation is returned as a copy.
    if (const auto cached = m_translations.constFind(sql); cached != m_translations.constEnd())
        return *cached;
    TranslatedSql translation = OracleTranslator::translate(sql, m_dialect);
    const bool secret = std::any_of(translation.steps.cbegin(), translation.steps.cend(),
                                    [](const TranslatedStep& step) { return step.secret; });
    // A translation with a secret step is never stored, so no password stays in the cache. At 64
    // entries the whole cache is cleared.
    if (!secret) {
        if (m_translations.size() >= kTranslationCacheLimit) m_translations.clear();
        m_translations.insert(sql, translation);
    }
    return translation;
}

}  // namespace db
