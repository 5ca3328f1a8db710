<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>ApiClient</name>
        <message>
            <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
            <translation>Войдите с именем пользователя и паролем VPN или с e-mail и паролем личного кабинета, но не смешивайте их. Если подписка закончилась, продлите её в личном кабинете.</translation>
        </message>
        <message>
            <source>Marlune could not reach the server. Check your internet connection and try again.</source>
            <translation>Marlune не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте снова.</translation>
        </message>
    </context>
    <context>
        <name>ConnectionController</name>
        <message>
            <source>The connection took too long and was stopped. Please try again or choose another server.</source>
            <translation>Подключение длилось слишком долго и было прервано. Попробуйте снова или выберите другой сервер.</translation>
        </message>
        <message>
            <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
            <translation>Сервер не ответил, поэтому подключение было прервано. Попробуйте другой сервер или смените протокол.</translation>
        </message>
        <message>
            <source>The connection could not be established. Please try again.</source>
            <translation>Не удалось установить подключение. Попробуйте снова.</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>Preparing</source>
            <translation>Подготовка</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Подключение</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Отключение</translation>
        </message>
        <message>
            <source>Reconnecting</source>
            <translation>Переподключение</translation>
        </message>
    </context>
    <context>
        <name>PageController</name>
        <message>
            <source>&amp;Status: Disconnected</source>
            <translation>&amp;Статус: отключено</translation>
        </message>
        <message>
            <source>&amp;Status: Connected</source>
            <translation>&amp;Статус: подключено</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <translation>&amp;Отключить</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Подключить</translation>
        </message>
        <message>
            <source>&amp;Show Marlune</source>
            <translation>Показать &amp;Marlune</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Настройки…</translation>
        </message>
        <message>
            <source>Check for &amp;Updates...</source>
            <translation>Проверить &amp;обновления...</translation>
        </message>
        <message>
            <source>&amp;Quit Marlune</source>
            <translation>&amp;Выйти из Marlune</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Избранное</translation>
        </message>
    </context>
    <context>
        <name>PageLanguage</name>
        <message>
            <source>System default</source>
            <translation>Системный язык</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
    </context>
    <context>
        <name>PageLogin</name>
        <message>
            <source>Login</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>Username or email</source>
            <translation>Имя пользователя или e-mail</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Manage account</source>
            <translation>Управление аккаунтом</translation>
        </message>
        <message>
            <source>Login failed</source>
            <translation>Не удалось войти</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PageMain</name>
        <message>
            <source>Connecting...</source>
            <translation>Подключение...</translation>
        </message>
        <message>
            <source>Disconnecting...</source>
            <translation>Отключение...</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Отключено</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Отключить</translation>
        </message>
    </context>
    <context>
        <name>PageMenuMain</name>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Подключение...</translation>
        </message>
        <message>
            <source>Disconnecting...</source>
            <translation>Отключение...</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Отключено</translation>
        </message>
        <message>
            <source>Free trial</source>
            <translation>Бесплатный пробный период</translation>
        </message>
        <message>
            <source>Monthly plan</source>
            <translation>Месячный тариф</translation>
        </message>
        <message>
            <source>6-month plan</source>
            <translation>Тариф на 6 месяцев</translation>
        </message>
        <message>
            <source>Yearly plan</source>
            <translation>Годовой тариф</translation>
        </message>
        <message>
            <source>3-year plan</source>
            <translation>Тариф на 3 года</translation>
        </message>
        <message>
            <source>Paid plan</source>
            <translation>Платный тариф</translation>
        </message>
        <message>
            <source>Trial ends %1</source>
            <translation>Пробный период до %1</translation>
        </message>
        <message>
            <source>Paid until %1</source>
            <translation>Оплачено до %1</translation>
        </message>
        <message>
            <source>Traffic</source>
            <translation>Трафик</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Отдача</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/с</translation>
        </message>
        <message>
            <source>%1 this session</source>
            <translation>%1 за сеанс</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Избранное</translation>
        </message>
        <message>
            <source>VPN settings</source>
            <translation>Настройки VPN</translation>
        </message>
        <message>
            <source>Hides that the traffic is a VPN. Recommended.</source>
            <translation>Скрывает, что трафик идёт через VPN. Рекомендуется.</translation>
        </message>
        <message>
            <source>Plain WireGuard, the least overhead.</source>
            <translation>Обычный WireGuard, минимальные издержки.</translation>
        </message>
        <message>
            <source>Cryptographic ID</source>
            <translation>Криптографический ID</translation>
        </message>
        <message>
            <source>Local Connections</source>
            <translation>Локальные подключения</translation>
        </message>
        <message>
            <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
            <translation>Транслируйте на телевизор, печатайте и пользуйтесь другими устройствами домашней сети, пока VPN включён.</translation>
        </message>
        <message>
            <source>Disconnect to change these settings.</source>
            <translation>Отключитесь, чтобы изменить эти настройки.</translation>
        </message>
        <message>
            <source>Auto Connect</source>
            <translation>Автоподключение</translation>
        </message>
        <message>
            <source>Connect to the selected server when Marlune starts</source>
            <translation>Подключаться к выбранному серверу при запуске Marlune</translation>
        </message>
        <message>
            <source>Data Breach Scanner</source>
            <translation>Проверка утечек данных</translation>
        </message>
        <message>
            <source>Threat Protection</source>
            <translation>Защита от угроз</translation>
        </message>
        <message>
            <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
            <translation>Блокирует фишинговые и вредоносные сайты до их загрузки и сокращает число трекеров.</translation>
        </message>
        <message>
            <source>Ad Blocker</source>
            <translation>Блокировщик рекламы</translation>
        </message>
        <message>
            <source>Blocks ads in websites and apps through Marlune's own DNS servers.</source>
            <translation>Блокирует рекламу на сайтах и в приложениях через собственные DNS-серверы Marlune.</translation>
        </message>
        <message>
            <source>Your IP Information</source>
            <translation>Информация о вашем IP</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Geolocation</source>
            <translation>Местоположение</translation>
        </message>
        <message>
            <source>Provider</source>
            <translation>Провайдер</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Статус</translation>
        </message>
        <message>
            <source>Subscription</source>
            <translation>Подписка</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Приложение</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Запуск при входе</translation>
        </message>
        <message>
            <source>Open Marlune when you sign in to your computer</source>
            <translation>Открывать Marlune при входе в систему</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Запуск в свёрнутом виде</translation>
        </message>
        <message>
            <source>Open in the system tray without showing the window</source>
            <translation>Открывать в системном трее, не показывая окно</translation>
        </message>
        <message>
            <source>Dark theme</source>
            <translation>Тёмная тема</translation>
        </message>
        <message>
            <source>Globe</source>
            <translation>Глобус</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системный язык</translation>
        </message>
        <message>
            <source>Marlune on your other devices</source>
            <translation>Marlune на других устройствах</translation>
        </message>
        <message>
            <source>Less</source>
            <translation>Меньше</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>Chat with us</source>
            <translation>Чат с нами</translation>
        </message>
        <message>
            <source>Get support</source>
            <translation>Поддержка</translation>
        </message>
        <message>
            <source>My account</source>
            <translation>Мой аккаунт</translation>
        </message>
        <message>
            <source>Your account</source>
            <translation>Ваш аккаунт</translation>
        </message>
        <message>
            <source>Manage account</source>
            <translation>Управление аккаунтом</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Проверить обновления…</translation>
        </message>
        <message>
            <source>Quit Marlune</source>
            <translation>Выйти из Marlune</translation>
        </message>
    </context>
    <context>
        <name>PageUserIPInfo</name>
        <message>
            <source>IP address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Geolocation</source>
            <translation>Местоположение</translation>
        </message>
        <message>
            <source>Provider</source>
            <translation>Провайдер</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Статус</translation>
        </message>
        <message>
            <source>Your IP Information</source>
            <translation>Информация о вашем IP</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>No error</source>
            <translation>No error</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>This feature is not available yet</source>
            <translation>This feature is not available yet</translation>
        </message>
        <message>
            <source>Background service is not running</source>
            <translation>Фоновая служба не запущена</translation>
        </message>
        <message>
            <source>This feature is not supported on this system</source>
            <translation>This feature is not supported on this system</translation>
        </message>
        <message>
            <source>Cannot reach the background service</source>
            <translation>Нет связи с фоновой службой</translation>
        </message>
        <message>
            <source>The server check failed</source>
            <translation>The server check failed</translation>
        </message>
        <message>
            <source>The server port is already in use</source>
            <translation>The server port is already in use</translation>
        </message>
        <message>
            <source>The server container is missing</source>
            <translation>The server container is missing</translation>
        </message>
        <message>
            <source>The container engine on the server failed</source>
            <translation>The container engine on the server failed</translation>
        </message>
        <message>
            <source>The server installation was cancelled</source>
            <translation>The server installation was cancelled</translation>
        </message>
        <message>
            <source>The server user has no administrator rights</source>
            <translation>The server user has no administrator rights</translation>
        </message>
        <message>
            <source>The package manager on the server failed</source>
            <translation>The package manager on the server failed</translation>
        </message>
        <message>
            <source>The server has no sudo package</source>
            <translation>The server has no sudo package</translation>
        </message>
        <message>
            <source>The server user's home folder is not accessible</source>
            <translation>The server user's home folder is not accessible</translation>
        </message>
        <message>
            <source>The server user may not use sudo</source>
            <translation>The server user may not use sudo</translation>
        </message>
        <message>
            <source>The server user needs a password for sudo</source>
            <translation>The server user needs a password for sudo</translation>
        </message>
        <message>
            <source>The container engine on the server does not support cgroups v2</source>
            <translation>The container engine on the server does not support cgroups v2</translation>
        </message>
        <message>
            <source>The server has no cgroup mount point</source>
            <translation>The server has no cgroup mount point</translation>
        </message>
        <message>
            <source>The container registry limited the server's downloads</source>
            <translation>The container registry limited the server's downloads</translation>
        </message>
        <message>
            <source>The server refused the remote shell request</source>
            <translation>The server refused the remote shell request</translation>
        </message>
        <message>
            <source>The remote shell session was interrupted</source>
            <translation>The remote shell session was interrupted</translation>
        </message>
        <message>
            <source>The remote shell failed</source>
            <translation>The remote shell failed</translation>
        </message>
        <message>
            <source>The private key could not be used</source>
            <translation>The private key could not be used</translation>
        </message>
        <message>
            <source>The private key has an unknown format</source>
            <translation>The private key has an unknown format</translation>
        </message>
        <message>
            <source>Timeout connecting to server</source>
            <translation>Timeout connecting to server</translation>
        </message>
        <message>
            <source>Copying a file to the server failed</source>
            <translation>Copying a file to the server failed</translation>
        </message>
        <message>
            <source>The tunnel configuration is missing</source>
            <translation>The tunnel configuration is missing</translation>
        </message>
        <message>
            <source>The tunnel management link failed</source>
            <translation>The tunnel management link failed</translation>
        </message>
        <message>
            <source>The tunnel program is missing</source>
            <translation>The tunnel program is missing</translation>
        </message>
        <message>
            <source>The proxy program is missing</source>
            <translation>The proxy program is missing</translation>
        </message>
        <message>
            <source>The cloaking program is missing</source>
            <translation>The cloaking program is missing</translation>
        </message>
        <message>
            <source>The helper service reported an error</source>
            <translation>The helper service reported an error</translation>
        </message>
        <message>
            <source>Can't connect: another VPN connection is active</source>
            <translation>Can't connect: another VPN connection is active</translation>
        </message>
        <message>
            <source>The network adapter of the tunnel could not be set up</source>
            <translation>The network adapter of the tunnel could not be set up</translation>
        </message>
        <message>
            <source>No tunnel address is available</source>
            <translation>No tunnel address is available</translation>
        </message>
        <message>
            <source>No answer from the server</source>
            <translation>No answer from the server</translation>
        </message>
        <message>
            <source>The tunnel could not be started</source>
            <translation>The tunnel could not be started</translation>
        </message>
        <message>
            <source>The tunnel stopped unexpectedly</source>
            <translation>The tunnel stopped unexpectedly</translation>
        </message>
        <message>
            <source>A cryptographic operation failed</source>
            <translation>A cryptographic operation failed</translation>
        </message>
        <message>
            <source>The imported configuration is not valid</source>
            <translation>The imported configuration is not valid</translation>
        </message>
        <message>
            <source>The imported configuration could not be opened</source>
            <translation>The imported configuration could not be opened</translation>
        </message>
        <message>
            <source>The server has no installed services</source>
            <translation>The server has no installed services</translation>
        </message>
        <message>
            <source>The mobile system reported an error</source>
            <translation>The mobile system reported an error</translation>
        </message>
        <message>
            <source>The configuration could not be downloaded</source>
            <translation>The configuration could not be downloaded</translation>
        </message>
        <message>
            <source>This configuration is already added</source>
            <translation>This configuration is already added</translation>
        </message>
        <message>
            <source>In the response from the server, an empty config was received</source>
            <translation>In the response from the server, an empty config was received</translation>
        </message>
        <message>
            <source>Server response timeout on api request</source>
            <translation>Server response timeout on api request</translation>
        </message>
        <message>
            <source>The secure connection to the server failed</source>
            <translation>The secure connection to the server failed</translation>
        </message>
        <message>
            <source>The server's public key is missing</source>
            <translation>The server's public key is missing</translation>
        </message>
        <message>
            <source>The configuration could not be decrypted</source>
            <translation>The configuration could not be decrypted</translation>
        </message>
        <message>
            <source>The server offers no services</source>
            <translation>The server offers no services</translation>
        </message>
        <message>
            <source>The limit of configurations is reached</source>
            <translation>The limit of configurations is reached</translation>
        </message>
        <message>
            <source>The server could not find what was asked for</source>
            <translation>The server could not find what was asked for</translation>
        </message>
        <message>
            <source>The account could not be migrated</source>
            <translation>The account could not be migrated</translation>
        </message>
        <message>
            <source>The update request failed</source>
            <translation>The update request failed</translation>
        </message>
        <message>
            <source>The file could not be opened</source>
            <translation>The file could not be opened</translation>
        </message>
        <message>
            <source>The file could not be read</source>
            <translation>The file could not be read</translation>
        </message>
        <message>
            <source>QFile error: The file could not be accessed</source>
            <translation>QFile error: The file could not be accessed</translation>
        </message>
        <message>
            <source>An unspecified file error occurred</source>
            <translation>An unspecified file error occurred</translation>
        </message>
        <message>
            <source>A fatal file error occurred</source>
            <translation>A fatal file error occurred</translation>
        </message>
        <message>
            <source>The file operation was aborted</source>
            <translation>The file operation was aborted</translation>
        </message>
        <message>
            <source>Internal error</source>
            <translation>Internal error</translation>
        </message>
        <message>
            <source>ErrorCode: %1. </source>
            <translation>ErrorCode: %1. </translation>
        </message>
    </context>
    <context>
        <name>RoundChip</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
    </context>
    <context>
        <name>VpnProtocol</name>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Отключено</translation>
        </message>
        <message>
            <source>Preparing</source>
            <translation>Подготовка</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Подключение...</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Disconnecting...</source>
            <translation>Отключение...</translation>
        </message>
        <message>
            <source>Reconnecting...</source>
            <translation>Переподключение...</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
    </context>
</TS>
