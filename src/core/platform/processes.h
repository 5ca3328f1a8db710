#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Process queries: what the Toolhelp snapshot and QueryFullProcessImageNameW answer on Windows.
namespace platform {

// The executable file name of every process this user can see; nothing when /proc cannot be read.
// The names are taken from the executable link or argv[0], never from the 15-character "comm".
std::optional<QStringList> runningExecutableNames();

// The full path of a process's executable; empty when it cannot be read (another user's process,
// a process that has ended). An executable replaced on disk since the process started is named by
// its path, without the kernel's " (deleted)" mark.
QString processExecutablePath(qint64 pid);

} // namespace platform
