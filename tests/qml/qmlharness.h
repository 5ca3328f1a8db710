#pragma once

#include "temporaryhome.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

class CoreController;
class PageController;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The client's window as main builds it: the real QML types, core controller and resources, with
// every QML warning collected so that a test can fail on it.
class QmlHarness : public QObject
{
    Q_OBJECT

public:
    QmlHarness();
    ~QmlHarness() override;

    // Loads main.qml; false when it yields no window.
    bool load();

    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QQuickWindow *window() const { return m_window; }
    QObject *contextObject(const QString &name) const;
    PageController *pageController() const;
    QQuickItem *item(const QString &objectName) const;

    QStringList takeWarnings();

private:
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    TemporaryHome m_home;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<CoreController> m_core;
    QQuickWindow *m_window = nullptr;
    QStringList m_warnings;
    QtMessageHandler m_previousHandler = nullptr;
};
