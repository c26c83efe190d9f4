#include "DatabaseError.h"

namespace db {

Error::Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

// Defined here, so the class's type information lives once, in this library, for every module that catches
// it.
Error::~Error() = default;

DatabaseError::DatabaseError(QString message, ErrorKind kind) : Error(std::move(message)), m_kind(kind) {}

DatabaseError::DatabaseError(QString message, ErrorKind kind, int nativeCode, QString databaseText)
    : Error(std::move(message)),
      m_kind(kind),
      m_nativeCode(nativeCode),
      m_databaseText(std::move(databaseText)) {}

DatabaseError::DatabaseError(QString message, ErrorKind kind, QString sqlState, QString databaseText,
                             QString detail)
    : Error(std::move(message)),
      m_kind(kind),
      m_databaseText(std::move(databaseText)),
      m_sqlState(std::move(sqlState)),
      m_detail(std::move(detail)) {}

DatabaseError::~DatabaseError() = default;

}  // namespace db
