#include "FaultPoint.h"

#include <QByteArray>
#include <csignal>

namespace db {

namespace {

// A point armed by an environment variable: the signal goes once it has been passed `remaining` times.
class ArmedPoint {
public:
    ArmedPoint(const char* variable, int signal) : m_signal(signal) {
        const QByteArray setting = qgetenv(variable);
        if (setting.isEmpty()) return;
        const qsizetype colon = setting.indexOf(':');
        m_name = colon < 0 ? setting : setting.left(colon);
        bool ok = false;
        const int count = colon < 0 ? 1 : setting.mid(colon + 1).toInt(&ok);
        m_remaining = colon < 0 || (ok && count > 0) ? count : 1;
    }

    void pass(const char* name) {
        if (m_remaining == 0 || m_name != name) return;
        if (--m_remaining == 0) std::raise(m_signal);
    }

private:
    QByteArray m_name;
    int m_remaining = 0;  // 0 when the point is not armed or has gone off
    int m_signal;
};

}  // namespace

void faultPoint(const char* name) {
    static ArmedPoint pause("NUBRA_PAUSE_POINT", SIGSTOP);
    static ArmedPoint fault("NUBRA_FAULT_POINT", SIGKILL);
    pause.pass(name);
    fault.pass(name);
}

}  // namespace db
