#include "ui/pagecontroller.h"

#include "core/platform/colorschemewatcher.h"
#include "core/platform/desktopanimation.h"
#include "core/platform/statusnotifiertray.h"
#include "core/platform/trayhost.h"
#include "ui/trayglyphs.h"

#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QJSValue>
#include <QMenu>
#include <QMetaEnum>
#include <QPixmap>
#include <algorithm>

namespace {

constexpr QLatin1String trayImageDisconnected(":/images/image-connection-status-disconnected.png");
constexpr QLatin1String trayImageConnected(":/images/image-connection-status-connected.png");
constexpr QLatin1String shieldDisconnectedIcon(":/images/tray-shield-disconnected.svg");
constexpr QLatin1String shieldConnectedIcon(":/images/tray-shield-connected.svg");
constexpr QLatin1String checkIcon(":/images/tray-check.svg");

constexpr int maxRecents = 5;
constexpr int maxFavourites = 5;

// A tray draws its icon a few dozen pixels wide: the 512 px pictures are kept at the sizes trays ask
// for, not whole at a mebibyte each. The smaller sizes come from the 128 px one: the same averaged
// pixels for a sixteenth of the work of scaling the whole picture each time.
QIcon trayIconAtTraySizes(const QString &path)
{
    const QImage largest = QImage(path).scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QIcon icon;
    for (int side : { 16, 22, 24, 32, 48, 64 })
        icon.addPixmap(QPixmap::fromImage(largest.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(QPixmap::fromImage(largest));
    return icon;
}

QVariantMap recentsMap(const QVariant &recents)
{
    if (recents.userType() == qMetaTypeId<QJSValue>())
        return recents.value<QJSValue>().toVariant().toMap();
    return recents.toMap();
}

} // namespace

PageController::PageController(AnimationQuery animationQuery, QObject *parent)
    : QObject(parent)
    , m_asksTheDesktop(!animationQuery)
    , m_animationQuery(animationQuery ? std::move(animationQuery) : AnimationQuery(platform::clientAreaAnimation))
    , m_trayHost(new platform::TrayHost(this))
{
    connect(this, qOverload<marlune::ErrorCode>(&PageController::showErrorMessage), this,
        &PageController::onShowErrorMessage);

    buildTrayActions();

    // Qt tells a watcher that comes back of the icon as soon as its name is on the bus, which can be
    // before it serves its object, and does not try again: the icon goes in anew once a host is there.
    connect(m_trayHost, &platform::TrayHost::statusNotifierHostAppeared, this, [this] {
        if (m_trayIcon && m_trayIsStatusNotifierHost && m_trayIcon->isVisible()) {
            m_trayIcon->hide();
            m_trayIcon->show();
        }
    });
    // A tray that comes up after the client, as a panel at log-in does, gets the icon then.
    connect(m_trayHost, &platform::TrayHost::changed, this, [this] {
        placeTrayIcon();
        updateTrayAvailable();
    });
    placeTrayIcon();
    updateTrayAvailable();

    connect(ColorSchemeWatcher::instance(), &ColorSchemeWatcher::colorSchemeChanged, this,
        &PageController::updateMenuIcons);

    // The desktop answers later than it is asked: each answer is applied as it comes.
    if (m_asksTheDesktop) {
        connect(platform::DesktopAnimation::instance(), &platform::DesktopAnimation::answered, this,
            [this] { applyDesktopAnimations(platform::DesktopAnimation::instance()->lastAnswer()); });
    }
    updateReduceMotion();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            updateReduceMotion();
    });
}

// The icon goes before the menu it shows.
PageController::~PageController()
{
    delete m_trayIcon;
}

void PageController::showTrayIcon()
{
    m_trayIconWanted = true;
    // The status glyphs are SVG drawings, read once the tray is asked for: after the first frame.
    if (m_statusDisconnectedAction->icon().isNull())
        updateMenuIcons();
    placeTrayIcon();
    updateTrayAvailable();
}

// The menu is the process's first widget, which sets up the widget style: made once it is needed,
// not while the window starts.
QMenu *PageController::trayMenu()
{
    if (m_trayMenu)
        return m_trayMenu.get();
    m_trayMenu = std::make_unique<QMenu>();
    m_trayMenu->addAction(m_statusDisconnectedAction);
    m_trayMenu->addAction(m_statusConnectedAction);
    m_trayMenu->addAction(m_disconnectAction);
    m_trayMenu->addAction(m_connectAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_showAction);
    m_trayMenu->addAction(m_settingsAction);
    m_trayMenu->addAction(m_checkForUpdatesAction);
    m_trayMenu->addAction(m_quitAction);
    insertServerBlock();
    return m_trayMenu.get();
}

bool PageController::trayAvailable() const
{
    return m_trayAvailable;
}

// Not Qt's answer: Qt settles it at its first tray question, and a question before a host comes
// would keep the icon out of that host for good. And only the tray that holds the icon counts: Qt
// keeps the icon in the kind of tray it first went into, so a window closed to the other kind, with
// no icon of ours in it, would be out of reach.
void PageController::updateTrayAvailable()
{
    const bool available
        = m_trayIcon && (m_trayIsStatusNotifierHost ? m_trayHost->statusNotifierHost() : m_trayHost->xembedTray());
    if (available == m_trayAvailable)
        return;
    m_trayAvailable = available;
    emit trayAvailableChanged();
}

// Qt takes the kind of tray there is as the icon is made, and keeps it: the icon waits for a tray.
void PageController::placeTrayIcon()
{
    if (!m_trayHost->available())
        return;
    if (!m_trayIcon) {
        // Qt's own choice, made now, whatever the watcher's last answer said.
        setTrayKind(platform::trayIconsGoToStatusNotifierHost());
        m_trayIcon = new QSystemTrayIcon(this);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this, &PageController::onSystemTrayIconActivated);
    }
    if (!m_trayIconWanted || m_trayIcon->isVisible())
        return;
    if (!m_trayIcon->contextMenu())
        m_trayIcon->setContextMenu(trayMenu());
    m_trayIcon->setIcon(trayPicture());
    m_trayIcon->show();
}

// Who draws the menu follows from the kind of tray: the glyphs drawn before are drawn again for it.
void PageController::setTrayKind(bool statusNotifierHost)
{
    if (statusNotifierHost == m_trayIsStatusNotifierHost)
        return;
    m_trayIsStatusNotifierHost = statusNotifierHost;
    if (!m_statusDisconnectedAction->icon().isNull())
        updateMenuIcons();
}

QString PageController::getPagePath(PageLoader::PageEnum page)
{
    const char *name = QMetaEnum::fromType<PageLoader::PageEnum>().valueToKey(page);
    return QStringLiteral("qrc:/ui/qml/Pages/%1.qml").arg(QLatin1String(name));
}

void PageController::closeWindow()
{
    emit hideMainWindow();
}

void PageController::showOnStartup() { }

bool PageController::isTriggeredByConnectButton()
{
    return m_triggeredByConnectButton;
}

void PageController::setTriggeredByConnectButton(bool trigger)
{
    m_triggeredByConnectButton = trigger;
}

void PageController::setDrawerDepth(int depth)
{
    if (depth >= 0)
        m_drawerDepth = depth;
}

int PageController::getDrawerDepth() const
{
    return m_drawerDepth;
}

int PageController::incrementDrawerDepth()
{
    return ++m_drawerDepth;
}

int PageController::decrementDrawerDepth()
{
    if (m_drawerDepth == 0)
        return 0;
    return --m_drawerDepth;
}

void PageController::onConnectionStateChanged(Vpn::ConnectionState state)
{
    m_connectAction->setEnabled(true);
    if (state == Vpn::ConnectionState::Disconnected || state == Vpn::ConnectionState::Connected) {
        m_trayShowsConnected = state == Vpn::ConnectionState::Connected;
        showConnectionState(m_trayShowsConnected);
        // A tray icon not shown yet takes the picture of the state it is shown in.
        if (m_trayIcon && m_trayIcon->isVisible())
            m_trayIcon->setIcon(trayPicture());
        enableServerActions();
    }
}

void PageController::updateRecents(const QVariant &recents, const QString &current)
{
    const QVariantMap map = recentsMap(recents);
    QStringList names = map.keys();
    std::stable_sort(names.begin(), names.end(),
        [&map](const QString &a, const QString &b) { return map.value(a).toDateTime() > map.value(b).toDateTime(); });
    if (!current.isEmpty()) {
        names.removeAll(current);
        names.prepend(current);
    }
    m_recents = names.mid(0, maxRecents);
    m_currentServer = current;
    m_signedIn = true;
    m_settingsAction->setVisible(true);
    rebuildServerActions();
}

void PageController::setFavouriteServers(const QStringList &titles)
{
    m_favourites = titles;
    rebuildServerActions();
}

void PageController::retranslate()
{
    translateTrayActions();
    rebuildServerActions();
}

void PageController::selectServer(bool checkedState, const QString &name)
{
    Q_UNUSED(checkedState)
    emit changeServerFromTray(name);
}

void PageController::logout()
{
    showConnectionState(false);
    m_connectAction->setEnabled(false);
    m_signedIn = false;
    m_recents.clear();
    m_currentServer.clear();
    m_settingsAction->setVisible(false);
    rebuildServerActions();
}

QString PageController::menuEntryText(const QString &title) const
{
    QString text = title;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void PageController::onShowErrorMessage(marlune::ErrorCode errorCode)
{
    const QString text = errorCodeString(errorCode);
    const int stop = text.indexOf(QLatin1String(". "));
    const QString tail = stop >= 0 ? text.mid(stop + 1) : text;
    emit showErrorMessage(QStringLiteral("<p style=\"color: #FBB26A;\">ErrorCode: %1</a>. %2")
                              .arg(QString::number(int(errorCode)), tail));
}

void PageController::onSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // An SNI host reports a plain click as a trigger and delivers no double click; in an XEmbed
    // tray a single click stays the platform's own.
    if (reason == QSystemTrayIcon::DoubleClick || (reason == QSystemTrayIcon::Trigger && m_trayIsStatusNotifierHost))
        emit raiseMainWindow();
}

void PageController::updateMenuIcons()
{
    m_statusDisconnectedAction->setIcon(menuGlyph(shieldDisconnectedIcon));
    m_statusConnectedAction->setIcon(menuGlyph(shieldConnectedIcon));
    m_checkGlyph = menuGlyph(checkIcon);
    rebuildServerActions();
}

// A StatusNotifierItem host draws the menu itself, in the panel's colours.
QIcon PageController::menuGlyph(const QString &path) const
{
    return m_trayIsStatusNotifierHost ? trayglyphs::rimmedIcon(path) : trayglyphs::tintedIcon(path);
}

void PageController::updateReduceMotion()
{
    applyDesktopAnimations(m_animationQuery());
}

void PageController::applyDesktopAnimations(std::optional<bool> animations)
{
    if (!animations)
        return;
    const bool reduce = !*animations;
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    qInfo() << "Desktop animations" << (reduce ? "off: backgrounds hold still" : "on");
    emit reduceMotionChanged();
}

void PageController::buildTrayActions()
{
    m_statusDisconnectedAction = new QAction(this);
    m_statusDisconnectedAction->setEnabled(false);
    m_statusDisconnectedAction->setIconVisibleInMenu(true);

    m_statusConnectedAction = new QAction(this);
    m_statusConnectedAction->setEnabled(false);
    m_statusConnectedAction->setIconVisibleInMenu(true);
    m_statusConnectedAction->setVisible(false);

    m_disconnectAction = new QAction(this);
    m_disconnectAction->setVisible(false);
    connect(m_disconnectAction, &QAction::triggered, this, &PageController::connectionChangeTriggered);

    m_connectAction = new QAction(this);
    connect(m_connectAction, &QAction::triggered, this, &PageController::connectionChangeTriggered);

    m_showAction = new QAction(this);
    connect(m_showAction, &QAction::triggered, this, &PageController::raiseMainWindow);

    m_settingsAction = new QAction(this);
    m_settingsAction->setVisible(false);
    connect(m_settingsAction, &QAction::triggered, this, [this] {
        emit raiseMainWindow();
        emit settingsTriggered();
    });

    m_checkForUpdatesAction = new QAction(this);
    connect(m_checkForUpdatesAction, &QAction::triggered, this, &PageController::checkForUpdatesTriggered);

    m_quitAction = new QAction(this);
    connect(m_quitAction, &QAction::triggered, this, &PageController::closeApp);

    translateTrayActions();
}

void PageController::translateTrayActions()
{
    m_statusDisconnectedAction->setText(tr("&Status: Disconnected"));
    m_statusConnectedAction->setText(tr("&Status: Connected"));
    m_disconnectAction->setText(tr("&Disconnect"));
    m_connectAction->setText(tr("&Connect"));
    m_showAction->setText(tr("&Show Marlune"));
    m_settingsAction->setText(tr("Settings…"));
    m_checkForUpdatesAction->setText(tr("Check for &Updates..."));
    m_quitAction->setText(tr("&Quit Marlune"));
}

// Many start and quit without connecting: each picture is made the first time the tray shows it.
QIcon PageController::trayPicture()
{
    QIcon &picture = m_trayShowsConnected ? m_trayIconConnected : m_trayIconDisconnected;
    if (picture.isNull())
        picture = trayIconAtTraySizes(m_trayShowsConnected ? trayImageConnected : trayImageDisconnected);
    return picture;
}

void PageController::showConnectionState(bool connected)
{
    m_statusConnectedAction->setVisible(connected);
    m_disconnectAction->setVisible(connected);
    m_statusDisconnectedAction->setVisible(!connected);
    m_connectAction->setVisible(!connected);
}

void PageController::enableServerActions()
{
    for (QAction *action : std::as_const(m_serverActions))
        action->setEnabled(action->data().toBool());
}

void PageController::rebuildServerActions()
{
    // A server entry's own triggered() can lead here (the pick updates the recents): the entry
    // leaves the menu at once but is deleted only once its signal has returned.
    for (QAction *action : std::as_const(m_serverActions)) {
        if (m_trayMenu)
            m_trayMenu->removeAction(action);
        action->deleteLater();
    }
    m_serverActions.clear();
    // The separator is the menu's own: there is one only once the menu is made.
    if (m_blockSeparator) {
        m_trayMenu->removeAction(m_blockSeparator);
        m_blockSeparator->deleteLater();
        m_blockSeparator = nullptr;
    }
    if (m_signedIn)
        makeServerActions();
    if (m_trayMenu)
        insertServerBlock();
}

void PageController::makeServerActions()
{
    if (!m_recents.isEmpty()) {
        m_serverActions.append(makeBlockHeader(tr("Recent")));
        for (const QString &name : std::as_const(m_recents))
            m_serverActions.append(makeServerAction(name));
    }
    QStringList shownFavourites;
    for (const QString &name : std::as_const(m_favourites)) {
        if (shownFavourites.size() == maxFavourites)
            break;
        if (!m_recents.contains(name))
            shownFavourites.append(name);
    }
    if (!shownFavourites.isEmpty()) {
        m_serverActions.append(makeBlockHeader(tr("Favourites")));
        for (const QString &name : std::as_const(shownFavourites))
            m_serverActions.append(makeServerAction(name));
    }
}

// The recent and favourite servers go between the connection entries and "Show".
void PageController::insertServerBlock()
{
    m_trayMenu->insertActions(m_showAction, m_serverActions);
    if (!m_serverActions.isEmpty())
        m_blockSeparator = m_trayMenu->insertSeparator(m_showAction);
}

QAction *PageController::makeServerAction(const QString &name)
{
    auto *action = new QAction(m_checkGlyph, menuEntryText(name), this);
    action->setIconVisibleInMenu(name == m_currentServer);
    action->setData(true);
    connect(action, &QAction::triggered, this, [this, name](bool checked) { selectServer(checked, name); });
    return action;
}

QAction *PageController::makeBlockHeader(const QString &text)
{
    auto *header = new QAction(text, this);
    header->setEnabled(false);
    return header;
}
