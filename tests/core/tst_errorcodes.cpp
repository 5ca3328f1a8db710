#include "core/errorcodes.h"

#include <QMetaEnum>
#include <QTest>

using marlune::ErrorCode;

class TestErrorCodes : public QObject
{
    Q_OBJECT

private slots:
    // Every enumerator in declaration order, with its value and text; the codes without a text of
    // their own read "Internal error".
    void everyCode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        int index = 0;
        QTest::newRow("0 NoError") << index++ << QByteArray("NoError") << 0 << QStringLiteral("No error");
        QTest::newRow("100 UnknownError")
            << index++ << QByteArray("UnknownError") << 100 << QStringLiteral("Unknown error");
        QTest::newRow("101 InternalError")
            << index++ << QByteArray("InternalError") << 101 << QStringLiteral("Internal error");
        QTest::newRow("102 NotImplementedError") << index++ << QByteArray("NotImplementedError") << 102
                                                 << QStringLiteral("This feature is not available yet");
        QTest::newRow("103 MarluneServiceNotRunning") << index++ << QByteArray("MarluneServiceNotRunning") << 103
                                                      << QStringLiteral("Background service is not running");
        QTest::newRow("104 NotSupportedOnThisPlatform")
            << index++ << QByteArray("NotSupportedOnThisPlatform") << 104
            << QStringLiteral("This feature is not supported on this system");
        QTest::newRow("105 MarluneServiceConnectionFailed")
            << index++ << QByteArray("MarluneServiceConnectionFailed") << 105
            << QStringLiteral("Cannot reach the background service");
        QTest::newRow("200 ServerCheckFailed")
            << index++ << QByteArray("ServerCheckFailed") << 200 << QStringLiteral("The server check failed");
        QTest::newRow("201 ServerPortAlreadyAllocatedError")
            << index++ << QByteArray("ServerPortAlreadyAllocatedError") << 201
            << QStringLiteral("The server port is already in use");
        QTest::newRow("202 ServerContainerMissingError") << index++ << QByteArray("ServerContainerMissingError") << 202
                                                         << QStringLiteral("The server container is missing");
        QTest::newRow("203 ServerDockerFailedError") << index++ << QByteArray("ServerDockerFailedError") << 203
                                                     << QStringLiteral("The container engine on the server failed");
        QTest::newRow("204 ServerCancelInstallation") << index++ << QByteArray("ServerCancelInstallation") << 204
                                                      << QStringLiteral("The server installation was cancelled");
        QTest::newRow("205 ServerUserNotInSudo") << index++ << QByteArray("ServerUserNotInSudo") << 205
                                                 << QStringLiteral("The server user has no administrator rights");
        QTest::newRow("206 ServerPacketManagerError") << index++ << QByteArray("ServerPacketManagerError") << 206
                                                      << QStringLiteral("The package manager on the server failed");
        QTest::newRow("207 ServerSudoPackageIsNotPreinstalled")
            << index++ << QByteArray("ServerSudoPackageIsNotPreinstalled") << 207
            << QStringLiteral("The server has no sudo package");
        QTest::newRow("208 ServerUserDirectoryNotAccessible")
            << index++ << QByteArray("ServerUserDirectoryNotAccessible") << 208
            << QStringLiteral("The server user's home folder is not accessible");
        QTest::newRow("209 ServerUserNotAllowedInSudoers") << index++ << QByteArray("ServerUserNotAllowedInSudoers")
                                                           << 209 << QStringLiteral("The server user may not use sudo");
        QTest::newRow("210 ServerUserPasswordRequired") << index++ << QByteArray("ServerUserPasswordRequired") << 210
                                                        << QStringLiteral("The server user needs a password for sudo");
        QTest::newRow("211 ServerDockerOnCgroupsV2")
            << index++ << QByteArray("ServerDockerOnCgroupsV2") << 211
            << QStringLiteral("The container engine on the server does not support cgroups v2");
        QTest::newRow("212 ServerCgroupMountpoint") << index++ << QByteArray("ServerCgroupMountpoint") << 212
                                                    << QStringLiteral("The server has no cgroup mount point");
        QTest::newRow("213 DockerPullRateLimit")
            << index++ << QByteArray("DockerPullRateLimit") << 213
            << QStringLiteral("The container registry limited the server's downloads");
        QTest::newRow("300 SshRequestDeniedError") << index++ << QByteArray("SshRequestDeniedError") << 300
                                                   << QStringLiteral("The server refused the remote shell request");
        QTest::newRow("301 SshInterruptedError") << index++ << QByteArray("SshInterruptedError") << 301
                                                 << QStringLiteral("The remote shell session was interrupted");
        QTest::newRow("302 SshInternalError")
            << index++ << QByteArray("SshInternalError") << 302 << QStringLiteral("The remote shell failed");
        QTest::newRow("303 SshPrivateKeyError") << index++ << QByteArray("SshPrivateKeyError") << 303
                                                << QStringLiteral("The private key could not be used");
        QTest::newRow("304 SshPrivateKeyFormatError") << index++ << QByteArray("SshPrivateKeyFormatError") << 304
                                                      << QStringLiteral("The private key has an unknown format");
        QTest::newRow("305 SshTimeoutError")
            << index++ << QByteArray("SshTimeoutError") << 305 << QStringLiteral("Timeout connecting to server");
        QTest::newRow("400 SshScpFailureError") << index++ << QByteArray("SshScpFailureError") << 400
                                                << QStringLiteral("Copying a file to the server failed");
        QTest::newRow("500 OpenVpnConfigMissing") << index++ << QByteArray("OpenVpnConfigMissing") << 500
                                                  << QStringLiteral("The tunnel configuration is missing");
        QTest::newRow("501 OpenVpnManagementServerError") << index++ << QByteArray("OpenVpnManagementServerError")
                                                          << 501 << QStringLiteral("The tunnel management link failed");
        QTest::newRow("600 OpenVpnExecutableMissing") << index++ << QByteArray("OpenVpnExecutableMissing") << 600
                                                      << QStringLiteral("The tunnel program is missing");
        QTest::newRow("601 ShadowSocksExecutableMissing") << index++ << QByteArray("ShadowSocksExecutableMissing")
                                                          << 601 << QStringLiteral("The proxy program is missing");
        QTest::newRow("602 CloakExecutableMissing") << index++ << QByteArray("CloakExecutableMissing") << 602
                                                    << QStringLiteral("The cloaking program is missing");
        QTest::newRow("603 HelperServiceConnectionFailed")
            << index++ << QByteArray("HelperServiceConnectionFailed") << 603
            << QStringLiteral("The helper service reported an error");
        QTest::newRow("604 ExecutableMissing")
            << index++ << QByteArray("ExecutableMissing") << 604 << QStringLiteral("Internal error");
        QTest::newRow("605 XrayExecutableMissing")
            << index++ << QByteArray("XrayExecutableMissing") << 605 << QStringLiteral("Internal error");
        QTest::newRow("606 Tun2SockExecutableMissing")
            << index++ << QByteArray("Tun2SockExecutableMissing") << 606 << QStringLiteral("Internal error");
        QTest::newRow("700 OpenVpnAdaptersInUseError")
            << index++ << QByteArray("OpenVpnAdaptersInUseError") << 700
            << QStringLiteral("Can't connect: another VPN connection is active");
        QTest::newRow("701 OpenVpnUnknownError")
            << index++ << QByteArray("OpenVpnUnknownError") << 701 << QStringLiteral("Internal error");
        QTest::newRow("702 OpenVpnTapAdapterError")
            << index++ << QByteArray("OpenVpnTapAdapterError") << 702
            << QStringLiteral("The network adapter of the tunnel could not be set up");
        QTest::newRow("703 AddressPoolError")
            << index++ << QByteArray("AddressPoolError") << 703 << QStringLiteral("No tunnel address is available");
        QTest::newRow("704 HandshakeTimeoutError")
            << index++ << QByteArray("HandshakeTimeoutError") << 704 << QStringLiteral("No answer from the server");
        QTest::newRow("705 TunnelActivationError") << index++ << QByteArray("TunnelActivationError") << 705
                                                   << QStringLiteral("The tunnel could not be started");
        QTest::newRow("706 TunnelBackendError")
            << index++ << QByteArray("TunnelBackendError") << 706 << QStringLiteral("The tunnel stopped unexpectedly");
        QTest::newRow("800 OpenSslFailed")
            << index++ << QByteArray("OpenSslFailed") << 800 << QStringLiteral("A cryptographic operation failed");
        QTest::newRow("801 ShadowSocksExecutableCrashed")
            << index++ << QByteArray("ShadowSocksExecutableCrashed") << 801 << QStringLiteral("Internal error");
        QTest::newRow("802 CloakExecutableCrashed")
            << index++ << QByteArray("CloakExecutableCrashed") << 802 << QStringLiteral("Internal error");
        QTest::newRow("803 XrayExecutableCrashed")
            << index++ << QByteArray("XrayExecutableCrashed") << 803 << QStringLiteral("Internal error");
        QTest::newRow("804 Tun2SockExecutableCrashed")
            << index++ << QByteArray("Tun2SockExecutableCrashed") << 804 << QStringLiteral("Internal error");
        QTest::newRow("900 ImportInvalidConfigError") << index++ << QByteArray("ImportInvalidConfigError") << 900
                                                      << QStringLiteral("The imported configuration is not valid");
        QTest::newRow("901 ImportOpenConfigError") << index++ << QByteArray("ImportOpenConfigError") << 901
                                                   << QStringLiteral("The imported configuration could not be opened");
        QTest::newRow("902 NoInstalledContainersError") << index++ << QByteArray("NoInstalledContainersError") << 902
                                                        << QStringLiteral("The server has no installed services");
        QTest::newRow("1000 AndroidError")
            << index++ << QByteArray("AndroidError") << 1000 << QStringLiteral("The mobile system reported an error");
        QTest::newRow("1100 ApiConfigDownloadError") << index++ << QByteArray("ApiConfigDownloadError") << 1100
                                                     << QStringLiteral("The configuration could not be downloaded");
        QTest::newRow("1101 ApiConfigAlreadyAdded") << index++ << QByteArray("ApiConfigAlreadyAdded") << 1101
                                                    << QStringLiteral("This configuration is already added");
        QTest::newRow("1102 ApiConfigEmptyError")
            << index++ << QByteArray("ApiConfigEmptyError") << 1102
            << QStringLiteral("In the response from the server, an empty config was received");
        QTest::newRow("1103 ApiConfigTimeoutError") << index++ << QByteArray("ApiConfigTimeoutError") << 1103
                                                    << QStringLiteral("Server response timeout on api request");
        QTest::newRow("1104 ApiConfigSslError") << index++ << QByteArray("ApiConfigSslError") << 1104
                                                << QStringLiteral("The secure connection to the server failed");
        QTest::newRow("1105 ApiMissingAgwPublicKey") << index++ << QByteArray("ApiMissingAgwPublicKey") << 1105
                                                     << QStringLiteral("The server's public key is missing");
        QTest::newRow("1106 ApiConfigDecryptionError") << index++ << QByteArray("ApiConfigDecryptionError") << 1106
                                                       << QStringLiteral("The configuration could not be decrypted");
        QTest::newRow("1107 ApiServicesMissingError") << index++ << QByteArray("ApiServicesMissingError") << 1107
                                                      << QStringLiteral("The server offers no services");
        QTest::newRow("1108 ApiConfigLimitError") << index++ << QByteArray("ApiConfigLimitError") << 1108
                                                  << QStringLiteral("The limit of configurations is reached");
        QTest::newRow("1109 ApiNotFoundError") << index++ << QByteArray("ApiNotFoundError") << 1109
                                               << QStringLiteral("The server could not find what was asked for");
        QTest::newRow("1110 ApiMigrationError") << index++ << QByteArray("ApiMigrationError") << 1110
                                                << QStringLiteral("The account could not be migrated");
        QTest::newRow("1111 ApiUpdateRequestError")
            << index++ << QByteArray("ApiUpdateRequestError") << 1111 << QStringLiteral("The update request failed");
        QTest::newRow("1200 OpenError") << index++ << QByteArray("OpenError") << 1200
                                        << QStringLiteral("The file could not be opened");
        QTest::newRow("1201 ReadError") << index++ << QByteArray("ReadError") << 1201
                                        << QStringLiteral("The file could not be read");
        QTest::newRow("1202 PermissionsError") << index++ << QByteArray("PermissionsError") << 1202
                                               << QStringLiteral("QFile error: The file could not be accessed");
        QTest::newRow("1203 UnspecifiedError") << index++ << QByteArray("UnspecifiedError") << 1203
                                               << QStringLiteral("An unspecified file error occurred");
        QTest::newRow("1204 FatalError") << index++ << QByteArray("FatalError") << 1204
                                         << QStringLiteral("A fatal file error occurred");
        QTest::newRow("1205 AbortError") << index++ << QByteArray("AbortError") << 1205
                                         << QStringLiteral("The file operation was aborted");
    }

    void everyCode()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, key);
        QFETCH(int, value);
        QFETCH(QString, text);
        const QMetaEnum meta = QMetaEnum::fromType<ErrorCode>();
        QCOMPARE(meta.keyCount(), 71);
        QCOMPARE(QByteArray(meta.key(index)), key);
        QCOMPARE(meta.value(index), value);
        QCOMPARE(errorCodeText(ErrorCode(value)), text);
    }

    void valuesOutsideTheEnumeration_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("5000") << 5000;
        QTest::newRow("-1") << -1;
        QTest::newRow("between groups") << 107;
    }

    void valuesOutsideTheEnumeration()
    {
        QFETCH(int, value);
        QCOMPARE(errorCodeText(ErrorCode(value)), QStringLiteral("Internal error"));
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
