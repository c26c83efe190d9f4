#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <memory>

#include "HostDatabase.h"

// What drills of real hosts share: hosts stopped at named moments (the test hooks NUBRA_FAULT_POINT and
// NUBRA_PAUSE_POINT), and scripts that must pass.

// A host started with one test hook armed (NUBRA_FAULT_POINT or NUBRA_PAUSE_POINT).
inline std::unique_ptr<QProcess> startArmed(const HostRun& host, const QString& script, const char* variable,
                                            const char* point, const QString& name = QStringLiteral("script"),
                                            QStringList arguments = {}) {
    qputenv(variable, point);
    std::unique_ptr<QProcess> started = host.start(script, std::move(arguments), name);
    qunsetenv(variable);
    return started;
}

// Waits until the process stopped itself at its pause point; false when it ended instead.
inline bool waitUntilPaused(const QProcess& process) {
    const QString stat = QStringLiteral("/proc/%1/stat").arg(process.processId());
    for (int attempt = 0; attempt < 1200; ++attempt) {
        QFile file(stat);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray fields = file.readAll();
        const qsizetype state = fields.lastIndexOf(')') + 2;  // after the command name, which may hold blanks
        if (state < fields.size() && fields.at(state) == 'T') return true;
        QThread::msleep(50);
    }
    return false;
}

inline void runOk(const HostRun& host, const QString& script, const QStringList& arguments = {}) {
    const HostRun::Result result = host.run(script, arguments);
    ASSERT_EQ(result.exitCode, 0) << script.toStdString() << "\n" << result.output.toStdString();
}
