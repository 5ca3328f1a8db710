#include "core/errorcodes.h"

#include <QMetaEnum>
#include <QTest>

using marlune::ErrorCode;

class TestErrorCodes : public QObject
{
    Q_OBJECT

private slots:
    void listedTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "No error";
        QTest::newRow("100") << 100 << "Unknown error";
        QTest::newRow("103") << 103 << "Background service is not running";
        QTest::newRow("105") << 105 << "Cannot reach the background service";
        QTest::newRow("305") << 305 << "Timeout connecting to server";
        QTest::newRow("700") << 700 << "Can't connect: another VPN connection is active";
        QTest::newRow("704") << 704 << "No answer from the server";
        QTest::newRow("705") << 705 << "The tunnel could not be started";
        QTest::newRow("706") << 706 << "The tunnel stopped unexpectedly";
        QTest::newRow("1102") << 1102 << "In the response from the server, an empty config was received";
        QTest::newRow("1103") << 1103 << "Server response timeout on api request";
        QTest::newRow("1202") << 1202 << "QFile error: The file could not be accessed";
        for (int code : { 101, 604, 605, 606, 701, 801, 802, 803, 804, 5000, -1 })
            QTest::newRow(qPrintable(QStringLiteral("fallback %1").arg(code))) << code << "Internal error";
    }

    void listedTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(errorCodeText(ErrorCode(code)), text);
    }

    void everyEnumeratorHasItsOwnTextUnlessItFallsBack()
    {
        const QMetaEnum meta = QMetaEnum::fromType<ErrorCode>();
        QCOMPARE(meta.keyCount(), 71);
        const QList<int> fallback { 101, 604, 605, 606, 701, 801, 802, 803, 804 };
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int value = meta.value(i);
            const QString text = errorCodeText(ErrorCode(value));
            QVERIFY2(!text.isEmpty(), meta.key(i));
            QVERIFY2(fallback.contains(value) == (text == "Internal error"), meta.key(i));
        }
    }

    void enumeratorValues_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("service not running") << QByteArray("MarluneServiceNotRunning") << 103;
        QTest::newRow("service connection") << QByteArray("MarluneServiceConnectionFailed") << 105;
        QTest::newRow("docker rate limit") << QByteArray("DockerPullRateLimit") << 213;
        QTest::newRow("scp") << QByteArray("SshScpFailureError") << 400;
        QTest::newRow("backend") << QByteArray("TunnelBackendError") << 706;
        QTest::newRow("android") << QByteArray("AndroidError") << 1000;
        QTest::newRow("empty config") << QByteArray("ApiConfigEmptyError") << 1102;
        QTest::newRow("abort") << QByteArray("AbortError") << 1205;
    }

    void enumeratorValues()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, value);
        QCOMPARE(QMetaEnum::fromType<ErrorCode>().keyToValue(key.constData()), value);
    }

    void stringAndDebugForms()
    {
        QCOMPARE(errorCodeString(ErrorCode::MarluneServiceConnectionFailed),
            "ErrorCode: 105. Cannot reach the background service");
        QString quoted;
        QDebug(&quoted) << ErrorCode::MarluneServiceConnectionFailed;
        QCOMPARE(quoted.trimmed(), R"(ErrorCode::105("ErrorCode: 105. Cannot reach the background service"))");
        QString plain;
        QDebug(&plain).noquote() << ErrorCode::MarluneServiceConnectionFailed;
        QCOMPARE(plain.trimmed(), "ErrorCode::105(ErrorCode: 105. Cannot reach the background service)");
    }
};

QTEST_GUILESS_MAIN(TestErrorCodes)
#include "tst_errorcodes.moc"
