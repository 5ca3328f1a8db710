#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// The variables that name a user's own folders: HOME and the XDG data, config, cache and state
// homes.
QStringList userFolderVariables();

// The environment of a client a test starts: this process's, offscreen, with each user folder a
// folder of its own under root and root itself, made private to the user as XDG_RUNTIME_DIR always
// is, the runtime folder. Empty when a folder cannot be made.
QProcessEnvironment clientEnvironment(const QString &root);
