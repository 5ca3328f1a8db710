// Not a test: a program that leaks on purpose, for scripts/check-leak-suppressions.sh. One leak is
// made by an item that QML creates in a Qt Quick view, one in a slot that a remote-object replica calls, one on a
// worker thread. LeakSanitizer, with the project's suppressions in force, must report all three: a
// suppression that matched a whole Qt module or any frame of a Qt function would hide them, as it
// would hide such a leak of the client's.
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QRemoteObjectDynamicReplica>
#include <QRemoteObjectHost>
#include <QRemoteObjectNode>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

struct Leaked
{
    char bytes[48];
};

// Written and dropped, so that the compiler keeps each allocation.
void *volatile lastLeak = nullptr;

void leak()
{
    lastLeak = new Leaked {};
    lastLeak = nullptr;
}

} // namespace

class LeakyItem : public QQuickItem
{
    Q_OBJECT

public:
    void componentComplete() override
    {
        QQuickItem::componentComplete();
        leakFromQml();
    }

private:
    Q_NEVER_INLINE void leakFromQml() { leak(); }
};

class RemoteSource : public QObject
{
    Q_OBJECT
};

class ReplicaWatcher : public QObject
{
    Q_OBJECT

public:
    Q_NEVER_INLINE void leakFromReplica() { leak(); }
};

class Worker : public QObject
{
    Q_OBJECT

public:
    Q_NEVER_INLINE void leakOnWorkerThread() { leak(); }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;

    qmlRegisterType<LeakyItem>("LeakCheck", 1, 0, "LeakyItem");
    QFile qml(folder.filePath(QStringLiteral("Leak.qml")));
    if (!qml.open(QIODevice::WriteOnly) || qml.write("import QtQuick\nimport LeakCheck\nItem { LeakyItem {} }\n") < 0)
        return 2;
    qml.close();
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(qml.fileName()));
    if (view.status() != QQuickView::Ready)
        return 2;

    QThread thread;
    Worker worker;
    worker.moveToThread(&thread);
    // Back home on its own thread, as the client's connection worker goes.
    QObject::connect(
        &thread, &QThread::finished, &worker, [&worker, &app] { worker.moveToThread(app.thread()); },
        Qt::DirectConnection);
    thread.start();
    QMetaObject::invokeMethod(&worker, &Worker::leakOnWorkerThread, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();

    const QUrl address(QStringLiteral("local:") + folder.filePath(QStringLiteral("node")));
    RemoteSource source;
    QRemoteObjectHost host(address);
    host.enableRemoting(&source, QStringLiteral("RemoteSource"));
    QRemoteObjectNode node;
    node.connectToNode(address);
    const std::unique_ptr<QRemoteObjectDynamicReplica> replica(node.acquireDynamic(QStringLiteral("RemoteSource")));
    ReplicaWatcher watcher;
    QObject::connect(replica.get(), &QRemoteObjectReplica::initialized, &watcher, &ReplicaWatcher::leakFromReplica);
    QObject::connect(
        replica.get(), &QRemoteObjectReplica::initialized, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}

#include "leakcheck.moc"
