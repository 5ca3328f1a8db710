#include "core/platform/updateframework/updatedialogs.h"

#include "core/platform/updateframework/updatechecker.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

// How wide a box's text runs before it wraps, in average characters: four-line boxes a few words wide
// read badly.
constexpr int textWidthInCharacters = 52;

// A path as a line of text that breaks nowhere inside it: a word joiner after each separator and a
// no-break space for each space, neither of which the reader sees.
QString unbrokenPath(const QString &path)
{
    QString text;
    text.reserve(path.size() + path.size() / 4);
    for (const QChar c : path) {
        if (c == QLatin1Char(' ')) {
            text += QChar(QChar::Nbsp);
            continue;
        }
        text += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('-'))
            text += QChar(0x2060);
    }
    return text;
}

} // namespace

UpdateDialogs::UpdateDialogs(const QString &appName)
    : m_appName(appName)
{
}

UpdateDialogs::~UpdateDialogs()
{
    for (const QPointer<QMessageBox> &box : std::as_const(m_boxes))
        delete box.data();
}

QMessageBox *UpdateDialogs::newBox(const QString &objectName, const QString &text, const QString &details)
{
    // One dialog of a kind at a time: a second check replaces the first one's answer.
    for (const QPointer<QMessageBox> &box : std::as_const(m_boxes)) {
        if (box && box->objectName() == objectName)
            box->close();
    }
    m_boxes.removeAll(nullptr);

    auto *box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The desktop's own face, as its other dialogs have, not the window's display face.
    box->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    box->setObjectName(objectName);
    box->setWindowTitle(tr("Software Update"));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setInformativeText(details);
    // The informative text has a label of its own, which would take markup and open links.
    for (QLabel *label : box->findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    // A message box wraps its text to the narrowest box it can: a few words a line.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setMinimumWidth(box->fontMetrics().averageCharWidth() * textWidthInCharacters);
    m_boxes.append(box);
    return box;
}

void UpdateDialogs::showAvailable(const AppcastItem &item, const QString &runningVersion)
{
    QMessageBox *box
        = newBox(QStringLiteral("updateAvailableDialog"), tr("A new version of %1 is available!").arg(m_appName),
            tr("%1 %2 is now available; you have %3. Would you like to download it now?")
                .arg(m_appName, item.displayVersion, runningVersion));
    box->setIcon(QMessageBox::Information);
    QPushButton *install = box->addButton(tr("Install Update"), QMessageBox::AcceptRole);
    install->setObjectName(QStringLiteral("installButton"));
    QPushButton *later = box->addButton(tr("Remind Me Later"), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    QPushButton *skip = box->addButton(tr("Skip This Version"), QMessageBox::DestructiveRole);
    skip->setObjectName(QStringLiteral("skipButton"));
    box->setDefaultButton(install);

    const QPointer<UpdateChecker> checker = m_checker;
    connect(install, &QPushButton::clicked, this, [checker, item] {
        if (checker)
            QMetaObject::invokeMethod(
                checker, [checker, item] { checker->install(item); }, Qt::QueuedConnection);
    });
    const QString version = item.version.toString();
    connect(skip, &QPushButton::clicked, this, [checker, version] {
        if (checker)
            QMetaObject::invokeMethod(
                checker, [checker, version] { checker->skipVersion(version); }, Qt::QueuedConnection);
    });
    box->open();
}

void UpdateDialogs::showUpToDate(const QString &runningVersion)
{
    QMessageBox *box = newBox(QStringLiteral("upToDateDialog"), tr("You're up to date!"),
        tr("%1 %2 is currently the newest version available.").arg(m_appName, runningVersion));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

void UpdateDialogs::showCheckFailed()
{
    QMessageBox *box = newBox(QStringLiteral("updateFailedDialog"), tr("Update Error!"),
        tr("An error occurred in retrieving update information. Please try again later."));
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

void UpdateDialogs::showRefused(const QString &version)
{
    QMessageBox *box = newBox(QStringLiteral("updateRefusedDialog"), tr("The update could not be verified"),
        tr("%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. "
           "Nothing on this computer was changed.")
            .arg(m_appName, version));
    box->setIcon(QMessageBox::Critical);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

void UpdateDialogs::showDownloadFailed(const QString &version)
{
    QMessageBox *box = newBox(QStringLiteral("updateDownloadFailedDialog"), tr("Update Error!"),
        tr("%1 %2 could not be downloaded. Please try again later.").arg(m_appName, version));
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

void UpdateDialogs::showSaved(const QString &version, const QString &path)
{
    QMessageBox *box = newBox(QStringLiteral("updateSavedDialog"), tr("The update is ready to install"),
        tr("%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close "
           "this message.")
            .arg(m_appName, version, unbrokenPath(QDir::toNativeSeparators(path))));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    // Wide enough for the path on a line of its own, as far as the screen allows.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        const int pathWidth = label->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(path)) + 8;
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int widest = screen ? screen->availableGeometry().width() * 2 / 3 : pathWidth;
        label->setMinimumWidth(qBound(label->minimumWidth(), pathWidth, widest));
    }
    const QPointer<UpdateChecker> checker = m_checker;
    connect(box, &QMessageBox::finished, this, [checker] {
        if (checker)
            QMetaObject::invokeMethod(checker, &UpdateChecker::requestShutdown, Qt::QueuedConnection);
    });
    box->open();
}

void UpdateDialogs::openPackageFolder(const QString &folder)
{
    // The desktop's opener, quietly: where no file manager is installed, xdg-open tries one tool
    // after another and says so on the terminal for each. One line in the log says it instead.
    auto *opener = new QProcess(this);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const auto nothingOpened = [folder] {
        qWarning().noquote() << "Updates: nothing opened the folder of the downloaded update:" << folder;
    };
    connect(opener, &QProcess::finished, this, [opener, nothingOpened](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0)
            nothingOpened();
    });
    connect(opener, &QProcess::errorOccurred, this, [opener, nothingOpened](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        nothingOpened();
    });
    opener->start(QStringLiteral("xdg-open"), { QUrl::fromLocalFile(folder).toString() });
}
