#include "updateframeworktest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

namespace {

// Whether the first "/" of a label's text is drawn before the letter after it, laid out as the label
// lays it out: from its own side, on one line.
bool pathReadsLeftToRight(const QLabel *label)
{
    const QString text = label->text();
    const int slash = int(text.indexOf(QLatin1Char('/')));
    int letter = slash + 1;
    while (letter < text.size() && !text.at(letter).isLetterOrNumber())
        ++letter;
    if (slash < 0 || letter >= text.size())
        return false;
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    const auto drawnAt = [&layout](int index) {
        const QList<QGlyphRun> runs = layout.glyphRuns(index, 1);
        return runs.isEmpty() ? qreal(-1) : runs.constFirst().boundingRect().center().x();
    };
    return drawnAt(slash) >= 0 && drawnAt(slash) < drawnAt(letter);
}

QLabel *informativeLabel(const QMessageBox *box)
{
    return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
}

// The interface in a language, as the language controller sets it, for the length of a scope.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &code)
        : m_direction(QLocale(code).textDirection())
    {
        // English is the source: it has no catalogue.
        if (code != QLatin1String("en")) {
            m_loaded = m_catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code));
            QCoreApplication::installTranslator(&m_catalogue);
        }
        QLocale::setDefault(QLocale(code));
        QGuiApplication::setLayoutDirection(m_direction);
    }

    ~InterfaceLanguage()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QLocale::setDefault(m_locale);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    bool loaded(const QString &code) const { return m_loaded || code == QLatin1String("en"); }
    Qt::LayoutDirection direction() const { return m_direction; }

private:
    const QLocale m_locale;
    const Qt::LayoutDirection m_direction;
    QTranslator m_catalogue;
    bool m_loaded = false;
};

// A desktop style that gives the standard dialog buttons icons, as the platform's own themes do.
class IconButtonsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The update framework's dialogs as the user sees them: the feed's texts as plain text, the boxes
// in the interface's language and from its side, and buttons alike under any desktop style.
class TestUpdateDialogs : public UpdateFrameworkTest
{
    Q_OBJECT

private slots:
    // The feed is not signed: a link in its version text is shown as text, never followed.
    void feedTextIsShownAsPlainText()
    {
        startUpdater(QStringLiteral("markup"));
        m_updater->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        QMessageBox *box = dialog(QStringLiteral("updateAvailableDialog"));
        saveScreenshot(box, QStringLiteral("markup"));
        const QString markup = QStringLiteral("<a href=\"https://example.invalid/\">3.4.0 (urgent: click here)</a>");
        QVERIFY2(box->informativeText().contains(markup), qPrintable(box->informativeText()));
        QCOMPARE(plainLabelsShowing(box, markup), 1);

        // The progress window names the version too.
        QVERIFY(m_server->setScenario({ { QStringLiteral("package_rate"), 1024 } }));
        box->findChild<QAbstractButton *>(QStringLiteral("installButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(progressDialog(), 10000);
        QCOMPARE(plainLabelsShowing(progressDialog(), markup), 1);
    }

    void noDialogButtonHasAnIcon_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<bool>("install");
        QTest::addColumn<QString>("expectedDialog");

        QTest::newRow("available") << "update" << false << "updateAvailableDialog";
        QTest::newRow("up to date") << "current" << false << "upToDateDialog";
        QTest::newRow("check failed") << "missing" << false << "updateFailedDialog";
        QTest::newRow("refused") << "badsig" << true << "updateRefusedDialog";
        QTest::newRow("saved") << "update" << true << "updateSavedDialog";
    }

    // Under a desktop style that puts icons on standard buttons, the boxes' OK buttons look like
    // the dialogs' own buttons: without one.
    void noDialogButtonHasAnIcon()
    {
        QFETCH(QString, feedKind);
        QFETCH(bool, install);
        QFETCH(QString, expectedDialog);

        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new IconButtonsStyle(styleName));
        const auto restore = qScopeGuard([styleName] { QApplication::setStyle(styleName); });
        startUpdater(feedKind);
        if (install)
            clickInstall();
        else
            m_updater->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(expectedDialog), 10000);
        const QList<QAbstractButton *> buttons = dialog(expectedDialog)->buttons();
        QVERIFY(!buttons.isEmpty());
        for (const QAbstractButton *button : buttons)
            QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
    }

    void dialogsReadInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : { "ar", "fa", "ja", "ru", "uk" })
            QTest::newRow(code) << code;
    }

    // In the interface's language and from its side, saved for a look.
    void dialogsReadInTheLanguage()
    {
        QFETCH(QString, code);
        const InterfaceLanguage language(code);
        QVERIFY(language.loaded(code));
        const Qt::LayoutDirection direction = language.direction();
        for (const char *feed : { "update", "missing" }) {
            const QString expected
                = QString::fromLatin1(qstrcmp(feed, "update") == 0 ? "updateAvailableDialog" : "updateFailedDialog");
            startUpdater(QString::fromLatin1(feed));
            m_updater->checkForUpdates();
            QTRY_VERIFY_WITH_TIMEOUT(dialog(expected), 10000);
            QMessageBox *box = dialog(expected);
            QVERIFY2(!box->text().startsWith(QLatin1String("A new version")) && !box->text().startsWith("Update Error"),
                qPrintable(box->text()));
            QCOMPARE(box->layoutDirection(), direction);
            saveScreenshot(box, expected + QLatin1Char('-') + code);
            m_updater.reset();
            closeDialogs();
        }
    }

    void downloadDialogsReadInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : { "en", "ar", "fa", "de" })
            QTest::newRow(code) << code;
    }

    // The progress, the saved and the refused box in the language and from its side: a right-to-left
    // text starts right-to-left whatever its first word, and the saved path reads from its "/" on.
    void downloadDialogsReadInTheLanguage()
    {
        QFETCH(QString, code);
        const InterfaceLanguage language(code);
        QVERIFY(language.loaded(code));
        const auto fault
            = [&code, &language](const QString &text) { return textFault(text, code, language.direction()); };

        QVERIFY(m_server->setScenario({ { QStringLiteral("package_rate"), 4096 } }));
        startUpdater(QStringLiteral("update"));
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(progressShown() > 0, 20000);
        QProgressDialog *progress = progressDialog();
        saveScreenshot(progress, QStringLiteral("progress-") + code);
        QCOMPARE(progress->layoutDirection(), language.direction());
        QVERIFY2(fault(progress->labelText()).isEmpty(), qPrintable(fault(progress->labelText())));

        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateSavedDialog")), 30000);
        QMessageBox *saved = dialog(QStringLiteral("updateSavedDialog"));
        saveScreenshot(saved, QStringLiteral("saved-") + code);
        QCOMPARE(saved->layoutDirection(), language.direction());
        QVERIFY2(fault(saved->informativeText()).isEmpty(), qPrintable(fault(saved->informativeText())));
        QVERIFY2(shownText(saved->informativeText()).contains(packagePath()), qPrintable(saved->informativeText()));
        QVERIFY2(pathReadsLeftToRight(informativeLabel(saved)), qPrintable(saved->informativeText()));
        m_updater.reset();
        closeDialogs();

        startUpdater(QStringLiteral("badlength"));
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateRefusedDialog")), 10000);
        QMessageBox *refused = dialog(QStringLiteral("updateRefusedDialog"));
        saveScreenshot(refused, QStringLiteral("refused-") + code);
        QVERIFY2(fault(refused->informativeText()).isEmpty(), qPrintable(fault(refused->informativeText())));
    }

private:
    // The labels of a window that show the text, each checked to show it as plain text.
    static int plainLabelsShowing(const QWidget *window, const QString &text)
    {
        int shown = 0;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->text().contains(text))
                continue;
            ++shown;
            if (label->textFormat() != Qt::PlainText || label->openExternalLinks())
                return -1;
        }
        return shown;
    }

    // What is wrong with a box's text in the language: English left in it, or a start that sets it
    // from the other side. Empty when nothing is.
    static QString textFault(const QString &text, const QString &code, Qt::LayoutDirection direction)
    {
        if (code != QLatin1String("en")) {
            for (const char *english : { "Downloading", "was verified and saved", "was downloaded, but" }) {
                if (text.contains(QLatin1String(english)))
                    return QStringLiteral("left in English: ") + text;
            }
        }
        if (text.isRightToLeft() != (direction == Qt::RightToLeft))
            return QStringLiteral("set from the other side: ") + text;
        return {};
    }
};

QTEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
