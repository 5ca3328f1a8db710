#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Which file an image was mapped from, as /proc/self/maps names it: the device and the inode.
struct ModuleFile
{
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const ModuleFile &other) const { return device == other.device && inode == other.inode; }
    bool operator!=(const ModuleFile &other) const { return !(*this == other); }
};

// One ELF image of the process, as a crash server needs it to symbolicate a stack: an address in
// the image minus its base is an address in its file, which the build id names.
struct LoadedModule
{
    // Where the image's first segment, the one with its ELF header, is mapped.
    quint64 base = 0;
    quint64 size = 0;
    // Known for an image read from the process's mappings.
    ModuleFile file;
    // The GNU build id's bytes; empty when the image has none.
    QByteArray buildId;
    QString path;
};

// The ELF images loaded into this process and the build ids of ELF files on disk.
class LoadedModules
{
public:
    // The executable and every shared object loaded now, in the loader's order.
    static QList<LoadedModule> ofThisProcess();
    // The build id of the ELF file at path, read from its notes; empty when it has none, is not an
    // ELF file of this machine's kind, or is not (any more) the file that was mapped.
    static QByteArray buildIdOfFile(const QString &path, const ModuleFile &expected);
    // The debug id of an ELF image in a crash report: the first 16 bytes of its build id (padded
    // with zeros) as a GUID, whose first three fields are little-endian numbers.
    static QString debugId(const QByteArray &buildId);
};
