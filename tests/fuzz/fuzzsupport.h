#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a process of its own to parse in, quiet and away from the user's
// files.
namespace fuzzing {

// Builds, on the first call, the application object and a home folder of the process's own
// (HOME and the framework's test paths point into a temporary folder); drops every log line but a
// fatal one, which still aborts.
void setUpProcess();

// The home folder set up by setUpProcess.
QString homePath();

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Splits an input into the first byte, which a target may use to pick a variant, and the rest.
struct Choice
{
    uint8_t selector = 0;
    QByteArray rest;
};
Choice splitFirstByte(const uint8_t *data, size_t size);

} // namespace fuzzing
