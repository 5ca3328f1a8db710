#include "core/platform/updateframework/updatedialogs.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <utility>

namespace {

// How wide a box's text runs before it wraps, in average characters: four-line boxes a few words wide
// read badly.
constexpr int textWidthInCharacters = 52;
// The progress bar's steps: per mille of the package.
constexpr int progressSteps = 1000;

// Left-to-right isolates: a path or a figure with its Latin unit keeps its own order inside a
// right-to-left sentence, and its leading "/" stays in front of it.
QString isolated(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}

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

// An amount of the download in the language's digits, with the Latin unit the traffic figures use.
QString amountText(qint64 bytes)
{
    const QLocale locale;
    if (bytes >= 1000 * 1000)
        return isolated(locale.toString(double(bytes) / 1e6, 'f', 1) + QLatin1String(" MB"));
    return isolated(locale.toString(qRound64(double(bytes) / 1e3)) + QLatin1String(" KB"));
}

// A desktop's style may put icons on the standard buttons, which the dialogs' own buttons never
// have: no button has one, so that every box looks alike.
void openWithPlainButtons(QMessageBox *box)
{
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());
    box->open();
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
    delete m_progress.data();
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

    connect(install, &QPushButton::clicked, this, [this, item] { emit installChosen(item); });
    connect(skip, &QPushButton::clicked, this, [this, version = item.version.toString()] { emit skipChosen(version); });
    openWithPlainButtons(box);
}

void UpdateDialogs::showUpToDate(const QString &runningVersion)
{
    QMessageBox *box = newBox(QStringLiteral("upToDateDialog"), tr("You're up to date!"),
        tr("%1 %2 is currently the newest version available.").arg(m_appName, runningVersion));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    openWithPlainButtons(box);
}

void UpdateDialogs::showCheckFailed()
{
    QMessageBox *box = newBox(QStringLiteral("updateFailedDialog"), tr("Update Error!"),
        tr("An error occurred in retrieving update information. Please try again later."));
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    openWithPlainButtons(box);
}

void UpdateDialogs::showDownloading(const QString &version, qint64 length)
{
    closeProgress();
    m_downloadingVersion = version;
    auto *progress = new QProgressDialog;
    progress->setObjectName(QStringLiteral("updateProgressDialog"));
    progress->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    progress->setWindowTitle(tr("Software Update"));
    // The version is the feed's text.
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * textWidthInCharacters);
    progress->setLabel(label);
    // The label says how much has come; the bar's own percentage is not drawn from the right in
    // every style, so no language has it.
    auto *bar = new QProgressBar;
    bar->setTextVisible(false);
    progress->setBar(bar);
    progress->setCancelButtonText(tr("Cancel"));
    // It stays at its end while the package is verified, until the outcome's box replaces it.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setRange(0, progressSteps);
    m_progress = progress;
    showDownloadProgress(0, length);

    // The button, Escape and the window's own close all stop the download.
    const auto cancel = [this, progress] {
        if (m_progress != progress)
            return;
        closeProgress();
        emit downloadCancelled();
    };
    connect(progress, &QProgressDialog::canceled, this, cancel);
    connect(progress, &QDialog::rejected, this, cancel);
    // Not modal: a modal progress dialog runs the event loop inside each step it is given.
    progress->show();
}

void UpdateDialogs::showDownloadProgress(qint64 received, qint64 length)
{
    if (!m_progress)
        return;
    m_progress->setLabelText(tr("Downloading %1 %2…").arg(m_appName, m_downloadingVersion) + QLatin1Char('\n')
        + tr("%1 of %2").arg(amountText(received), amountText(length)));
    m_progress->setValue(length > 0 ? int(received * progressSteps / length) : 0);
}

void UpdateDialogs::closeProgress()
{
    // Hidden, not closed: a closed progress dialog says it was cancelled.
    if (QProgressDialog *progress = std::exchange(m_progress, nullptr)) {
        progress->hide();
        progress->deleteLater();
    }
}

void UpdateDialogs::showRefused(const QString &version, UpdateRefusal refusal)
{
    closeProgress();
    QString details;
    switch (refusal) {
    case UpdateRefusal::NotDownloaded:
        details = tr("%1 %2 was not downloaded: the update feed does not describe it well enough for it to be "
                     "checked. Nothing on this computer was changed.");
        break;
    case UpdateRefusal::NotTheAnnouncedSize:
        details = tr("%1 %2 was downloaded, but it is not the size the update feed announced, so it was not "
                     "installed. Nothing on this computer was changed.");
        break;
    case UpdateRefusal::NotSigned:
        details = tr("%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. "
                     "Nothing on this computer was changed.");
        break;
    }
    QMessageBox *box = newBox(
        QStringLiteral("updateRefusedDialog"), tr("The update could not be verified"), details.arg(m_appName, version));
    box->setIcon(QMessageBox::Critical);
    box->setStandardButtons(QMessageBox::Ok);
    openWithPlainButtons(box);
}

void UpdateDialogs::showDownloadFailed(const QString &version)
{
    closeProgress();
    QMessageBox *box = newBox(QStringLiteral("updateDownloadFailedDialog"), tr("Update Error!"),
        tr("%1 %2 could not be downloaded. Please try again later.").arg(m_appName, version));
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    openWithPlainButtons(box);
}

void UpdateDialogs::showSaved(const QString &version, const QString &path)
{
    closeProgress();
    QMessageBox *box = newBox(QStringLiteral("updateSavedDialog"), tr("The update is ready to install"),
        tr("%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close "
           "this message.")
            .arg(m_appName, version, isolated(unbrokenPath(QDir::toNativeSeparators(path)))));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    // Wide enough for the path on a line of its own, as far as the screen allows.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        const int pathWidth = label->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(path)) + 8;
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int widest = screen ? screen->availableGeometry().width() * 2 / 3 : pathWidth;
        label->setMinimumWidth(qBound(label->minimumWidth(), pathWidth, widest));
    }
    connect(box, &QMessageBox::finished, this, &UpdateDialogs::savedNoticeClosed);
    openWithPlainButtons(box);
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
