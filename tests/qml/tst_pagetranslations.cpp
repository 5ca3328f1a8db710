#include "app/marluneapplication.h"
#include "pagesession.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QQuickItem>
#include <QTest>

using Page = PageLoader::PageEnum;

// Every page built in every language, the window started in it as a user's next start would: a
// translated text that breaks a binding or a layout shows up as a QML warning and fails.
class TestPageTranslations : public QObject
{
    Q_OBJECT

public:
    explicit TestPageTranslations(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();

    void everyPageLoadsWithoutWarning_data();
    void everyPageLoadsWithoutWarning();

private:
    MarluneApplication &m_app;
};

void TestPageTranslations::initTestCase()
{
    PageSession::prepareProcess(m_app);
    m_app.loadFonts();
}

void TestPageTranslations::everyPageLoadsWithoutWarning_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : LanguageController::supportedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestPageTranslations::everyPageLoadsWithoutWarning()
{
    QFETCH(QString, code);
    PageSession session;
    // Chosen before the window exists, so that every page is built in the language.
    qobject_cast<LanguageController *>(session.harness().contextObject(QStringLiteral("AppLanguage")))
        ->setLanguage(code);
    QVERIFY2(session.start(true), "the window or the account API stand-in did not start");
    QTRY_COMPARE(session.currentPath(), session.pagePath(Page::PageMain));
    QTRY_VERIFY(session.settled());

    const auto warned = [&session](const QString &where) {
        const QStringList warnings = session.harness().takeWarnings();
        return warnings.isEmpty() ? QString() : where + QStringLiteral(": ") + warnings.join('\n');
    };
    QString failure = warned(QStringLiteral("start"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    for (const Page page : { Page::PageServers, Page::PageMenuMain, Page::PageUserIPInfo, Page::PageLanguage,
             Page::PageDataBreach, Page::PageMain }) {
        emit session.harness().pageController()->goToPage(page, false);
        QTRY_VERIFY(session.settled());
        QTRY_COMPARE(session.currentPath(), session.pagePath(page));
        failure = warned(session.pagePath(page));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // One breach and the list of them, pushed over the scanner page as its links do.
    emit session.harness().pageController()->goToPage(Page::PageDataBreach, false);
    QTRY_VERIFY(session.settled());
    const auto nextBreach = [&session] {
        return session.currentPage()->property("nextBreach").toMap().value(QStringLiteral("name")).toString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!nextBreach().isEmpty(), 10000);
    QMetaObject::invokeMethod(session.currentPage(), "openBreach", Q_ARG(QVariant, nextBreach()));
    QTRY_VERIFY(session.settled());
    QVERIFY(session.child(QStringLiteral("breachDetailTitle")));
    failure = warned(QStringLiteral("breach detail"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    emit session.harness().pageController()->goToPage(Page::PageDataBreach, false);
    QTRY_VERIFY(session.settled());
    QMetaObject::invokeMethod(session.child(QStringLiteral("breachAllLink")), "clicked");
    QTRY_VERIFY(session.settled());
    QVERIFY(session.child(QStringLiteral("breachListCard")));
    failure = warned(QStringLiteral("breach list"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // Signed out: the intro stories, each of them, and the login form over them.
    QVERIFY(session.backToLogin());
    QQuickItem *stories = session.stories();
    QVERIFY(stories);
    const int count = stories->property("stories").toList().size();
    QVERIFY(count > 0);
    for (int story = 0; story < count; ++story)
        QMetaObject::invokeMethod(stories, "show", Q_ARG(QVariant, story));
    failure = warned(QStringLiteral("stories and login"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestPageTranslations test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagetranslations.moc"
