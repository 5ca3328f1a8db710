#pragma once

#include <QString>
#include <QTemporaryDir>

// A home folder of the test's own, so the settings store, its key and the autostart entry never
// touch the real user's: sets HOME, the framework's test paths and the client's names.
class TemporaryHome
{
public:
    TemporaryHome();

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

    // Empties the folder between test functions.
    void clear();

private:
    QTemporaryDir m_folder;
};
