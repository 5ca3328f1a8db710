/*
 * Tests runAfterFirstFrame: with a shown window the work waits for a swapped frame and runs once,
 * however many frames follow; with no window, a hidden one or a minimised one it runs inside the
 * call; a fallback of 0 runs it for a window hidden after showing; and a destroyed context keeps
 * it from running.
 */
#include "ui/afterfirstframe.h"

#include <QQuickWindow>
#include <QTest>
#include <atomic>
#include <memory>

// Work that waits for a window's first frame: it runs once, after that frame, and at once for a
// window that draws none.
class TestAfterFirstFrame : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstFrame()
    {
        QQuickWindow window;
        window.resize(400, 700);
        // Atomic because frameSwapped arrives directly on the render thread, which may not be the
        // test's.
        std::atomic_int frames = 0;
        connect(
            &window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; }, Qt::DirectConnection);
        window.show();

        int runs = 0;
        int framesBeforeRun = -1;
        // A fallback far beyond the test's waits: only the frame may start the work here.
        runAfterFirstFrame(
            &window, this,
            [&] {
                ++runs;
                framesBeforeRun = frames;
            },
            3600 * 1000);
        // A shown window has drawn nothing yet, so the work must not run inside the call.
        QCOMPARE(runs, 0);

        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 20000);
        QVERIFY2(framesBeforeRun >= 1, "the work ran before the window had shown a frame");
        // Three more frames must not run the work again.
        for (int more = 0; more < 3; ++more) {
            const int seen = frames;
            window.update();
            QTRY_VERIFY_WITH_TIMEOUT(frames > seen, 20000);
        }
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void runsAtOnceWithoutAFrame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("no window") << "none";
        QTest::newRow("a window never shown") << "hidden";
        QTest::newRow("a window shown minimised") << "minimised";
    }

    void runsAtOnceWithoutAFrame()
    {
        QFETCH(QString, window);
        std::unique_ptr<QQuickWindow> shown;
        if (window != QLatin1String("none")) {
            shown = std::make_unique<QQuickWindow>();
            shown->resize(400, 700);
            if (window == QLatin1String("minimised"))
                shown->showMinimized();
        }
        int runs = 0;
        runAfterFirstFrame(
            shown.get(), this, [&runs] { ++runs; }, 3600 * 1000);
        // No event processing in between: the work must have run inside the call.
        QCOMPARE(runs, 1);
    }

    // A window that shows no frame, as one unmapped on another virtual desktop, still gets its work.
    void fallbackRunsTheWorkWithoutAFrame()
    {
        QQuickWindow window;
        window.resize(400, 700);
        window.show();
        int runs = 0;
        // A fallback of 0 and the window hidden at once: the fallback alone must start the work,
        // even if no frame comes.
        runAfterFirstFrame(
            &window, this, [&runs] { ++runs; }, 0);
        window.hide();
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 20000);
    }

    void nothingRunsOnceTheContextIsGone()
    {
        QQuickWindow window;
        window.resize(400, 700);
        std::atomic_int frames = 0;
        connect(
            &window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; }, Qt::DirectConnection);
        window.show();
        int runs = 0;
        auto context = std::make_unique<QObject>();
        runAfterFirstFrame(
            &window, context.get(), [&runs] { ++runs; }, 0);
        // Destroyed before any event runs, so before the first frame can reach the work.
        context.reset();
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 1, 20000);
        // Leaves time for the zero fallback to fire too.
        QTest::qWait(50);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestAfterFirstFrame)
#include "tst_afterfirstframe.moc"
