// The display-loss guard in a process of its own, on the display server its environment names,
// with a main thread that is busy away from its event loop when the display goes, as one waiting
// on a render thread. Another thread meets the loss, as a render thread does. Writes "READY" once
// its platform is up; the leave writes "MAIN THREAD STOOD STILL" or, when the main thread went on
// while the leave ran, "MAIN THREAD RAN BESIDE THE LEAVE".
#include "core/platform/displayconnection.h"
#include "core/platform/displayloss.h"

#include <QGuiApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

std::atomic<bool> leaveRunning { false };
std::atomic<bool> mainThreadRanBesideIt { false };

} // namespace

int main(int argc, char **argv)
{
    platform::guardAgainstDisplayLoss(argc, argv);
    QGuiApplication application(argc, argv);
    platform::leaveCleanlyOnDisplayLoss([] {
        leaveRunning = true;
        // A main thread that still runs sees it within moments; one that stands still never does.
        for (int wait = 0; wait < 100 && !mainThreadRanBesideIt; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::puts(mainThreadRanBesideIt ? "MAIN THREAD RAN BESIDE THE LEAVE" : "MAIN THREAD STOOD STILL");
        std::fflush(stdout);
    });

    std::thread renderThread([] {
        while (!platform::displayConnectionBroken())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        qWarning("The X11 connection broke, as the render thread sees it");
    });
    renderThread.detach();

    std::puts("READY");
    std::fflush(stdout);
    for (;;) {
        if (leaveRunning)
            mainThreadRanBesideIt = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
