/*
 * Checks the identification headers that setClientIdentification adds to a request, and which
 * origins originIsAllowed accepts. HTTPS to any host is accepted. Plain HTTP is accepted only for
 * loopback hosts. Other schemes, and URLs with no host, are refused.
 */
#include "core/clientidentity.h"

#include <QNetworkRequest>
#include <QTest>
#include <QUrl>

class TestClientIdentity : public QObject
{
    Q_OBJECT

private slots:
    void headers()
    {
        QNetworkRequest request(QUrl("https://api.example.invalid/"));
        setClientIdentification(request);
        QCOMPARE(request.rawHeader("X-Marlune-Platform"), QByteArray("windows"));
        QCOMPARE(request.rawHeader("X-Marlune-Channel"), QByteArray("windows_direct"));
        QCOMPARE(request.rawHeader("X-Marlune-Version"), QByteArray("3.3.0"));
    }

    void allowedOrigins_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.invalid" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http loopback range") << "http://127.3.4.5" << true;
        QTest::newRow("http localhost") << "http://localhost:1234" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:99" << true;
        QTest::newRow("http remote") << "http://api.example.invalid" << false;
        // A private address is still remote, so plain HTTP to it is refused.
        QTest::newRow("http private range") << "http://192.168.1.2" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        // A scheme with no host is refused even over HTTPS.
        QTest::newRow("no host") << "https://" << false;
        // An unparsable string yields an invalid URL, which must be refused.
        QTest::newRow("garbage") << "::::" << false;
    }

    void allowedOrigins()
    {
        QFETCH(QString, origin);
        QFETCH(bool, allowed);
        QCOMPARE(originIsAllowed(QUrl(origin)), allowed);
    }
};

QTEST_GUILESS_MAIN(TestClientIdentity)
#include "tst_clientidentity.moc"
