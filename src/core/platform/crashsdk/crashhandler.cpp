#include "core/platform/crashsdk/crashhandler.h"

#include <QMutex>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <new>
#include <ucontext.h>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP };
constexpr int signalCount = int(sizeof(handledSignals) / sizeof(handledSignals[0]));
constexpr size_t alternateStackBytes = 64 * 1024;
constexpr int maximumFrames = 64;

// Two buffers, so that a new scope is written beside the one a crash may be reading.
struct Snapshot
{
    char path[4096];
    char scope[16384];
    size_t scopeLength;
};
Snapshot snapshots[2];
// Written once, before the handlers are installed: a hundred-odd images of a few hundred bytes each.
char moduleLines[64 * 1024];
size_t moduleLinesLength = 0;
std::atomic<int> currentSnapshot { -1 };
std::atomic_flag handlerEntered = ATOMIC_FLAG_INIT;
QMutex snapshotMutex;

struct sigaction previousActions[signalCount];
stack_t previousStack;
void *alternateStack = nullptr;

void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= size_t(written);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

void writeNumber(int fd, const char *label, unsigned long long value, unsigned base, bool negative = false)
{
    char digits[32];
    int position = int(sizeof(digits));
    do {
        const unsigned digit = unsigned(value % base);
        digits[--position] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value != 0 && position > 2);
    if (base == 16) {
        digits[--position] = 'x';
        digits[--position] = '0';
    } else if (negative) {
        digits[--position] = '-';
    }
    writeText(fd, label);
    writeAll(fd, digits + position, sizeof(digits) - size_t(position));
    writeText(fd, "\n");
}

void copyFile(int fd, const char *path)
{
    const int source = ::open(path, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(source, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        writeAll(fd, buffer, size_t(count));
    }
    ::close(source);
}

// The instruction the signal interrupted, from the context the kernel saved; 0 where this build
// does not know the context's layout.
uintptr_t interruptedInstruction(const void *context)
{
    if (!context)
        return 0;
    const auto *machine = &static_cast<const ucontext_t *>(context)->uc_mcontext;
#if defined(__x86_64__)
    return uintptr_t(machine->gregs[REG_RIP]);
#elif defined(__i386__)
    return uintptr_t(machine->gregs[REG_EIP]);
#elif defined(__aarch64__)
    return uintptr_t(machine->pc);
#else
    (void)machine;
    return 0;
#endif
}

// The walk starts in this handler and passes the kernel's signal trampoline before it reaches the
// interrupted code: a collector that groups reports by their first frame would file every crash
// under the handler. So the frames start at the interrupted instruction; when the walk never
// reached it, that instruction comes first and the walk follows whole.
void writeFrames(int fd, const void *context)
{
    void *frames[maximumFrames];
    const int frameCount = backtrace(frames, maximumFrames);
    const uintptr_t instruction = interruptedInstruction(context);
    int first = 0;
    if (instruction != 0) {
        while (first < frameCount && reinterpret_cast<uintptr_t>(frames[first]) != instruction)
            ++first;
        if (first == frameCount) {
            writeNumber(fd, "frame ", instruction, 16);
            first = 0;
        }
    }
    for (int i = first; i < frameCount; ++i)
        writeNumber(fd, "frame ", reinterpret_cast<uintptr_t>(frames[i]), 16);
}

void handleCrash(int signalNumber, siginfo_t *info, void *context)
{
    const int index = currentSnapshot.load();
    // One record per process: a second thread crashing meanwhile only ends it.
    if (index >= 0 && !handlerEntered.test_and_set()) {
        const Snapshot &snapshot = snapshots[index];
        const int fd = ::open(snapshot.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            writeText(fd, "marlune-crash 1\nscope ");
            writeAll(fd, snapshot.scope, snapshot.scopeLength);
            writeText(fd, "\n");
            writeNumber(fd, "signal ", unsigned(signalNumber), 10);
            const int code = info ? info->si_code : 0;
            writeNumber(
                fd, "code ", code < 0 ? 0ULL - (unsigned long long)(long long)code : unsigned(code), 10, code < 0);
            writeNumber(fd, "address ", info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0, 16);
            writeFrames(fd, context);
            writeAll(fd, moduleLines, moduleLinesLength);
            writeText(fd, "maps\n");
            copyFile(fd, "/proc/self/maps");
            ::close(fd);
        }
    }
    // SA_RESETHAND has put the default action back: the signal, held until this returns, ends
    // the process as it would have without us.
    ::raise(signalNumber);
}

void fillSnapshot(Snapshot &snapshot, const QByteArray &path, const QByteArray &scope)
{
    const size_t pathLength = std::min(size_t(path.size()), sizeof(snapshot.path) - 1);
    std::memcpy(snapshot.path, path.constData(), pathLength);
    snapshot.path[pathLength] = '\0';
    snapshot.scopeLength = std::min(size_t(scope.size()), sizeof(snapshot.scope));
    std::memcpy(snapshot.scope, scope.constData(), snapshot.scopeLength);
}

} // namespace

bool CrashHandler::install(const QByteArray &recordPath, const QByteArray &scope, const QByteArray &modules)
{
    QMutexLocker locker(&snapshotMutex);
    if (currentSnapshot.load() >= 0)
        return false;

    // The first stack walk loads the unwinder; inside a handler that could not be done safely.
    void *warmUp[4];
    backtrace(warmUp, 4);

    fillSnapshot(snapshots[0], recordPath, scope);
    // Whole lines only: what does not fit is left out.
    moduleLinesLength = size_t(modules.size());
    if (moduleLinesLength > sizeof(moduleLines))
        moduleLinesLength = size_t(modules.lastIndexOf('\n', qsizetype(sizeof(moduleLines)) - 1) + 1);
    std::memcpy(moduleLines, modules.constData(), moduleLinesLength);
    handlerEntered.clear();

    alternateStack = ::operator new(alternateStackBytes, std::nothrow);
    if (!alternateStack)
        return false;
    stack_t stack {};
    stack.ss_sp = alternateStack;
    stack.ss_size = alternateStackBytes;
    if (sigaltstack(&stack, &previousStack) != 0) {
        ::operator delete(alternateStack);
        alternateStack = nullptr;
        return false;
    }

    struct sigaction action
    {
    };
    action.sa_sigaction = handleCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < signalCount; ++i) {
        if (sigaction(handledSignals[i], &action, &previousActions[i]) != 0) {
            for (int j = 0; j < i; ++j)
                sigaction(handledSignals[j], &previousActions[j], nullptr);
            sigaltstack(&previousStack, nullptr);
            ::operator delete(alternateStack);
            alternateStack = nullptr;
            return false;
        }
    }
    currentSnapshot.store(0);
    return true;
}

void CrashHandler::setScope(const QByteArray &scope)
{
    QMutexLocker locker(&snapshotMutex);
    const int index = currentSnapshot.load();
    if (index < 0)
        return;
    const int next = 1 - index;
    fillSnapshot(snapshots[next], QByteArray(snapshots[index].path), scope);
    currentSnapshot.store(next);
}

void CrashHandler::uninstall()
{
    QMutexLocker locker(&snapshotMutex);
    if (currentSnapshot.exchange(-1) < 0)
        return;
    for (int i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &previousActions[i], nullptr);
    // Someone else may have put up a stack of their own since; theirs stays.
    stack_t current {};
    if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == alternateStack)
        sigaltstack(&previousStack, nullptr);
    ::operator delete(alternateStack);
    alternateStack = nullptr;
}
