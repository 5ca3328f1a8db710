<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPN settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Breach Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marlune on your other devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat with us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server port is already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server container is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The container engine on the server failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server installation was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server user has no administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package manager on the server failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no sudo package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server user&apos;s home folder is not accessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server user may not use sudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server user needs a password for sudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The container engine on the server does not support cgroups v2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no cgroup mount point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The container registry limited the server&apos;s downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the remote shell request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote shell session was interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote shell failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The private key could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The private key has an unknown format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout connecting to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying a file to the server failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tunnel configuration is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tunnel management link failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tunnel program is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy program is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloaking program is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper service reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network adapter of the tunnel could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tunnel address is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tunnel could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tunnel stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cryptographic operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported configuration is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported configuration could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no installed services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mobile system reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This configuration is already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the response from the server, an empty config was received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server response timeout on api request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection to the server failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s public key is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be decrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server offers no services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The limit of configurations is reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not find what was asked for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account could not be migrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFile error: The file could not be accessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unspecified file error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fatal file error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file operation was aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ErrorCode: %1. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoundChip</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
