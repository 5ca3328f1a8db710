/*
 * Lists the ELF images mapped into this process and reads build ids from ELF files on disk, using
 * one note parser for both. For the process, dl_iterate_phdr hands each image's program headers to
 * addModule, which keeps the page-aligned span of its loadable segments and the build id from its
 * in-memory note segments. For a file, buildIdOfFile first checks that the file's device and inode
 * still match the mapped one, then reads the header, the program header table and each note
 * segment from disk. debugId turns a build id into the GUID text a crash report carries.
 */
#include "core/platform/crashsdk/loadedmodules.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <elf.h>
#include <link.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A build id is 20 bytes (SHA-1) in practice; notes or headers far bigger are not a sane file.
constexpr qint64 maximumNotesBytes = 1 << 20;
constexpr int maximumProgramHeaders = 512;

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr unsigned char nativeByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char nativeByteOrder = ELFDATA2MSB;
#endif
#if defined(__LP64__)
constexpr unsigned char nativeClass = ELFCLASS64;
#else
constexpr unsigned char nativeClass = ELFCLASS32;
#endif

// Rounds up to a multiple of a non-zero alignment, e.g. alignedUp(13, 4) is 16.
size_t alignedUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// The GNU build id among the notes of one note segment, whose entries are padded to its alignment.
QByteArray buildIdInNotes(const char *notes, size_t size, size_t segmentAlignment)
{
    // Any alignment other than 8, including 0 or 1, is read as 4.
    const size_t alignment = segmentAlignment == 8 ? 8 : 4;
    size_t offset = 0;
    // Each pass ends with offset no greater than size, which the bounds check guarantees, so this
    // subtraction cannot wrap.
    while (size - offset >= sizeof(ElfW(Nhdr))) {
        ElfW(Nhdr) header;
        std::memcpy(&header, notes + offset, sizeof(header));
        offset = alignedUp(offset + sizeof(header), alignment);
        const size_t nameBytes = alignedUp(header.n_namesz, alignment);
        const size_t descriptionBytes = alignedUp(header.n_descsz, alignment);
        // Padding can push offset past size, so that is tested first; the other two tests subtract
        // only once the earlier ones hold.
        if (offset > size || nameBytes > size - offset || descriptionBytes > size - offset - nameBytes)
            return {};
        // The name is "GNU" with its terminating zero, four bytes; the id is n_descsz bytes,
        // without the padding.
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(notes + offset, "GNU", 4) == 0)
            return QByteArray(notes + offset + nameBytes, qsizetype(header.n_descsz));
        offset += nameBytes + descriptionBytes;
    }
    return {};
}

std::optional<ModuleFile> identityOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    // A failed stat yields nullopt, which compares unequal to any expected identity, so
    // buildIdOfFile returns empty.
    return ModuleFile { quint64(status.st_dev), quint64(status.st_ino) };
}

int addModule(dl_phdr_info *info, size_t, void *data)
{
    auto &modules = *static_cast<QList<LoadedModule> *>(data);
    // The first entry is the executable, which the loader names with an empty text; the kernel's
    // vDSO has a name that is not a path and no file to symbolicate against.
    const bool executable = modules.isEmpty() && (!info->dlpi_name || !*info->dlpi_name);
    if (!executable && (!info->dlpi_name || info->dlpi_name[0] != '/'))
        return 0;

    // With no PT_LOAD segment, lowest stays above highest and the image is skipped below.
    quint64 lowest = ~quint64(0);
    quint64 highest = 0;
    QByteArray buildId;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD) {
            lowest = std::min<quint64>(lowest, header.p_vaddr);
            highest = std::max<quint64>(highest, header.p_vaddr + header.p_memsz);
        } else if (header.p_type == PT_NOTE && buildId.isEmpty()) {
            // Note segments lie inside a loaded one: they are mapped and readable.
            buildId = buildIdInNotes(
                reinterpret_cast<const char *>(info->dlpi_addr + header.p_vaddr), header.p_memsz, header.p_align);
        }
    }
    if (lowest > highest)
        return 0;

    const quint64 page = quint64(sysconf(_SC_PAGESIZE));
    LoadedModule module;
    // Example: dlpi_addr 0x7f0000000000, lowest 0x1234, highest 0x5678 and 4096-byte pages give
    // base 0x7f0000001000 and size 0x5000.
    module.base = info->dlpi_addr + lowest / page * page;
    module.size = alignedUp(info->dlpi_addr + highest, page) - module.base;
    module.buildId = buildId;
    const QString name
        = executable ? QFile::symLinkTarget(QStringLiteral("/proc/self/exe")) : QFile::decodeName(info->dlpi_name);
    // /proc/self/maps names the file the links lead to.
    const QString canonical = QFileInfo(name).canonicalFilePath();
    // When the path cannot be resolved, for example because the file is gone, the loader's name is
    // kept.
    module.path = canonical.isEmpty() ? name : canonical;
    modules.append(module);
    return 0;
}

} // namespace

QList<LoadedModule> LoadedModules::ofThisProcess()
{
    QList<LoadedModule> modules;
    dl_iterate_phdr(addModule, &modules);
    return modules;
}

QByteArray LoadedModules::buildIdOfFile(const QString &path, const ModuleFile &expected)
{
    // A file replaced or deleted since it was mapped would give another image's id.
    if (identityOf(path) != expected)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ElfW(Ehdr) header;
    // ElfW types have this machine's layout, so a file of another class or byte order, or with
    // differently sized program headers, is not parsed.
    if (file.read(reinterpret_cast<char *>(&header), sizeof(header)) != qint64(sizeof(header))
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != nativeClass
        || header.e_ident[EI_DATA] != nativeByteOrder || header.e_phentsize != sizeof(ElfW(Phdr))
        || header.e_phnum > maximumProgramHeaders || !file.seek(qint64(header.e_phoff)))
        return {};
    // maximumProgramHeaders bounds this read; a short read means a truncated file.
    const QByteArray table = file.read(qint64(header.e_phnum) * qint64(sizeof(ElfW(Phdr))));
    if (table.size() != qsizetype(header.e_phnum) * qsizetype(sizeof(ElfW(Phdr))))
        return {};
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, table.constData() + i * sizeof(segment), sizeof(segment));
        // An oversized note segment, or one whose offset cannot be reached, is skipped and the
        // next one tried.
        if (segment.p_type != PT_NOTE || segment.p_filesz > quint64(maximumNotesBytes)
            || !file.seek(qint64(segment.p_offset)))
            continue;
        const QByteArray notes = file.read(qint64(segment.p_filesz));
        const QByteArray buildId = buildIdInNotes(notes.constData(), size_t(notes.size()), segment.p_align);
        if (!buildId.isEmpty())
            return buildId;
    }
    return {};
}

QString LoadedModules::debugId(const QByteArray &buildId)
{
    if (buildId.isEmpty())
        return {};
    // A build id shorter than 16 bytes, e.g. 8, is padded with zeros up to 16.
    QByteArray guid = buildId.left(16);
    guid.append(16 - guid.size(), '\0');
    // Example: bytes 00 to 0f give 03020100-0504-0706-0809-0a0b0c0d0e0f.
    std::reverse(guid.begin(), guid.begin() + 4);
    std::reverse(guid.begin() + 4, guid.begin() + 6);
    std::reverse(guid.begin() + 6, guid.begin() + 8);
    const QByteArray hex = guid.toHex();
    return QString::fromLatin1(
        hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20));
}
