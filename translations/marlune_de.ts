<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>ApiClient</name>
        <message>
            <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
            <translation>Melde dich mit deinem VPN-Benutzernamen und VPN-Passwort oder mit der E-Mail-Adresse und dem Passwort deines Kundenbereichs an, nicht mit einer Mischung aus beidem. Ist dein Abonnement abgelaufen, verlängere es im Kundenbereich.</translation>
        </message>
        <message>
            <source>Marlune could not reach the server. Check your internet connection and try again.</source>
            <translation>Marlune konnte den Server nicht erreichen. Prüfe deine Internetverbindung und versuche es erneut.</translation>
        </message>
    </context>
    <context>
        <name>ConnectionController</name>
        <message>
            <source>The connection took too long and was stopped. Please try again or choose another server.</source>
            <translation>Der Verbindungsaufbau hat zu lange gedauert und wurde abgebrochen. Bitte versuche es erneut oder wähle einen anderen Server.</translation>
        </message>
        <message>
            <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
            <translation>Der Server hat nicht geantwortet, daher wurde die Verbindung abgebrochen. Bitte versuche einen anderen Server oder wechsle das Protokoll.</translation>
        </message>
        <message>
            <source>The connection could not be established. Please try again.</source>
            <translation>Die Verbindung konnte nicht hergestellt werden. Bitte versuche es erneut.</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Preparing</source>
            <translation>Wird vorbereitet</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Verbinde</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Trenne</translation>
        </message>
        <message>
            <source>Reconnecting</source>
            <translation>Verbinde neu</translation>
        </message>
    </context>
    <context>
        <name>PageController</name>
        <message>
            <source>&amp;Status: Disconnected</source>
            <translation>&amp;Status: Getrennt</translation>
        </message>
        <message>
            <source>&amp;Status: Connected</source>
            <translation>&amp;Status: Verbunden</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <translation>&amp;Trennen</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>&amp;Show Marlune</source>
            <translation>Marlune &amp;anzeigen</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Einstellungen…</translation>
        </message>
        <message>
            <source>Check for &amp;Updates...</source>
            <translation>Nach &amp;Updates suchen...</translation>
        </message>
        <message>
            <source>&amp;Quit Marlune</source>
            <translation>Marlune &amp;beenden</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favoriten</translation>
        </message>
    </context>
    <context>
        <name>PageLanguage</name>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
    </context>
    <context>
        <name>PageLogin</name>
        <message>
            <source>Login</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Username or email</source>
            <translation>Benutzername oder E-Mail</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Manage account</source>
            <translation>Konto verwalten</translation>
        </message>
        <message>
            <source>Login failed</source>
            <translation>Anmeldung fehlgeschlagen</translation>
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
            <translation>Verbinde...</translation>
        </message>
        <message>
            <source>Disconnecting...</source>
            <translation>Trenne...</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Getrennt</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
    </context>
    <context>
        <name>PageMenuMain</name>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbinde...</translation>
        </message>
        <message>
            <source>Disconnecting...</source>
            <translation>Trenne...</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Getrennt</translation>
        </message>
        <message>
            <source>Free trial</source>
            <translation>Kostenlose Testphase</translation>
        </message>
        <message>
            <source>Monthly plan</source>
            <translation>Monatstarif</translation>
        </message>
        <message>
            <source>6-month plan</source>
            <translation>6-Monats-Tarif</translation>
        </message>
        <message>
            <source>Yearly plan</source>
            <translation>Jahrestarif</translation>
        </message>
        <message>
            <source>3-year plan</source>
            <translation>3-Jahres-Tarif</translation>
        </message>
        <message>
            <source>Paid plan</source>
            <translation>Bezahlter Tarif</translation>
        </message>
        <message>
            <source>Trial ends %1</source>
            <translation>Testphase endet am %1</translation>
        </message>
        <message>
            <source>Paid until %1</source>
            <translation>Bezahlt bis %1</translation>
        </message>
        <message>
            <source>Traffic</source>
            <translation>Datenverkehr</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Upload</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 this session</source>
            <translation>%1 in dieser Sitzung</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favoriten</translation>
        </message>
        <message>
            <source>VPN settings</source>
            <translation>VPN-Einstellungen</translation>
        </message>
        <message>
            <source>Hides that the traffic is a VPN. Recommended.</source>
            <translation>Verbirgt, dass der Datenverkehr ein VPN ist. Empfohlen.</translation>
        </message>
        <message>
            <source>Plain WireGuard, the least overhead.</source>
            <translation>Reines WireGuard, der geringste Overhead.</translation>
        </message>
        <message>
            <source>Cryptographic ID</source>
            <translation>Kryptografische ID</translation>
        </message>
        <message>
            <source>Local Connections</source>
            <translation>Lokale Verbindungen</translation>
        </message>
        <message>
            <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
            <translation>Streame auf deinen Fernseher, drucke und erreiche andere Geräte in deinem Heimnetz, während das VPN aktiv ist.</translation>
        </message>
        <message>
            <source>Disconnect to change these settings.</source>
            <translation>Trenne die Verbindung, um diese Einstellungen zu ändern.</translation>
        </message>
        <message>
            <source>Auto Connect</source>
            <translation>Automatisch verbinden</translation>
        </message>
        <message>
            <source>Connect to the selected server when Marlune starts</source>
            <translation>Beim Start von Marlune mit dem gewählten Server verbinden</translation>
        </message>
        <message>
            <source>Data Breach Scanner</source>
            <translation>Datenleck-Scanner</translation>
        </message>
        <message>
            <source>Threat Protection</source>
            <translation>Bedrohungsschutz</translation>
        </message>
        <message>
            <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
            <translation>Blockiert Phishing- und Malware-Seiten, bevor sie laden, und reduziert Tracker.</translation>
        </message>
        <message>
            <source>Ad Blocker</source>
            <translation>Werbeblocker</translation>
        </message>
        <message>
            <source>Blocks ads in websites and apps through Marlune's own DNS servers.</source>
            <translation>Blockiert Werbung in Websites und Apps über Marlunes eigene DNS-Server.</translation>
        </message>
        <message>
            <source>Your IP Information</source>
            <translation>Deine IP-Informationen</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>Geolocation</source>
            <translation>Standort</translation>
        </message>
        <message>
            <source>Provider</source>
            <translation>Anbieter</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Subscription</source>
            <translation>Abonnement</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <translation>Bei der Anmeldung starten</translation>
        </message>
        <message>
            <source>Open Marlune when you sign in to your computer</source>
            <translation>Marlune öffnen, wenn du dich am Computer anmeldest</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Minimiert starten</translation>
        </message>
        <message>
            <source>Open in the system tray without showing the window</source>
            <translation>Im Infobereich öffnen, ohne das Fenster zu zeigen</translation>
        </message>
        <message>
            <source>Dark theme</source>
            <translation>Dunkles Design</translation>
        </message>
        <message>
            <source>Globe</source>
            <translation>Globus</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Marlune on your other devices</source>
            <translation>Marlune auf deinen anderen Geräten</translation>
        </message>
        <message>
            <source>Less</source>
            <translation>Weniger</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Chat with us</source>
            <translation>Chatte mit uns</translation>
        </message>
        <message>
            <source>Get support</source>
            <translation>Support erhalten</translation>
        </message>
        <message>
            <source>My account</source>
            <translation>Mein Konto</translation>
        </message>
        <message>
            <source>Your account</source>
            <translation>Dein Konto</translation>
        </message>
        <message>
            <source>Manage account</source>
            <translation>Konto verwalten</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Nach Updates suchen…</translation>
        </message>
        <message>
            <source>Quit Marlune</source>
            <translation>Marlune beenden</translation>
        </message>
    </context>
    <context>
        <name>PageUserIPInfo</name>
        <message>
            <source>IP address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>Geolocation</source>
            <translation>Standort</translation>
        </message>
        <message>
            <source>Provider</source>
            <translation>Anbieter</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Your IP Information</source>
            <translation>Deine IP-Informationen</translation>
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
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>This feature is not available yet</source>
            <translation>This feature is not available yet</translation>
        </message>
        <message>
            <source>Background service is not running</source>
            <translation>Der Hintergrunddienst läuft nicht</translation>
        </message>
        <message>
            <source>This feature is not supported on this system</source>
            <translation>This feature is not supported on this system</translation>
        </message>
        <message>
            <source>Cannot reach the background service</source>
            <translation>Der Hintergrunddienst ist nicht erreichbar</translation>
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
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>VpnProtocol</name>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Getrennt</translation>
        </message>
        <message>
            <source>Preparing</source>
            <translation>Wird vorbereitet</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbinde...</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Disconnecting...</source>
            <translation>Trenne...</translation>
        </message>
        <message>
            <source>Reconnecting...</source>
            <translation>Verbinde neu...</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
    </context>
</TS>
