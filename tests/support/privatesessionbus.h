#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session bus of the test's own, made the process's session bus by start().
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;
    ~PrivateSessionBus();

    // False with a reason in error() when no bus came up.
    bool start();
    QString error() const { return m_error; }

private:
    QProcess m_daemon;
    QString m_error;
};
