#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

// A display server of a test's own, for a client to lose: an X server (Xvfb) on a display number
// it picks itself, or a Wayland compositor (weston, headless) with its socket in a folder of its
// own. Ended with the test if the test has not ended it.
class DisplayServer
{
public:
    enum class Kind { X, Wayland };

    explicit DisplayServer(Kind kind);
    ~DisplayServer();

    DisplayServer(const DisplayServer &) = delete;
    DisplayServer &operator=(const DisplayServer &) = delete;

    // Waits until clients can connect; false, with output() saying why, when the server did not
    // come up in that time.
    bool start(int timeoutMs = 60000);
    // The platform and display variables of a client of this server.
    void addTo(QProcessEnvironment &environment) const;
    // Ends the server at once, as a crash or a dropped session does.
    bool kill();
    // What the server has written so far.
    QString output();

    // How many connections the server has taken so far, as its end of each appears; one that opens
    // and closes again between two calls is missed.
    int connectionsSeen();
    // The processes that an X server has taken a connection from, closed ones too (its audit
    // lines); empty for a Wayland compositor.
    QList<qint64> clientProcessIds();

private:
    const Kind m_kind;
    QTemporaryDir m_runtimeFolder;
    QProcess m_process;
    QString m_display;
    QString m_output;
    QSet<QString> m_connections;
};
