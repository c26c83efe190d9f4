/*
 * Exports the driver's symbols while building its library and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(NUBRA_DB_SQLITE_BUILDING)
#define NUBRA_DB_SQLITE_EXPORT Q_DECL_EXPORT
#else
#define NUBRA_DB_SQLITE_EXPORT Q_DECL_IMPORT
#endif
