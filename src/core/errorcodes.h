/*
 * Defines the application's numeric error codes, grouped by area in blocks of hundreds, each with
 * an explicit value. The enum sits in its own namespace so Q_NAMESPACE and Q_ENUM_NS can register
 * it with the meta-object system, and marlune::ErrorCode aliases it for the rest of the code.
 * Three free functions taking a code are declared: two that return a QString and a QDebug stream
 * operator.
 */
#pragma once

#include <QDebug>
#include <QObject>
#include <QString>

namespace marlune {
namespace error_code_ns {
// Gives the namespace a static meta-object, which Q_ENUM_NS below needs in the same namespace; moc
// must process this header for it to link.
Q_NAMESPACE

enum ErrorCode : int {
    // Application and background service
    NoError = 0,
    UnknownError = 100,
    InternalError = 101,
    NotImplementedError = 102,
    MarluneServiceNotRunning = 103,
    NotSupportedOnThisPlatform = 104,
    MarluneServiceConnectionFailed = 105,

    // Server set-up
    ServerCheckFailed = 200,
    ServerPortAlreadyAllocatedError = 201,
    ServerContainerMissingError = 202,
    ServerDockerFailedError = 203,
    ServerCancelInstallation = 204,
    ServerUserNotInSudo = 205,
    ServerPacketManagerError = 206,
    ServerSudoPackageIsNotPreinstalled = 207,
    ServerUserDirectoryNotAccessible = 208,
    ServerUserNotAllowedInSudoers = 209,
    ServerUserPasswordRequired = 210,
    ServerDockerOnCgroupsV2 = 211,
    ServerCgroupMountpoint = 212,
    DockerPullRateLimit = 213,

    // Remote shells and copies
    SshRequestDeniedError = 300,
    SshInterruptedError = 301,
    SshInternalError = 302,
    SshPrivateKeyError = 303,
    SshPrivateKeyFormatError = 304,
    SshTimeoutError = 305,
    SshScpFailureError = 400,

    // Tunnel programs
    OpenVpnConfigMissing = 500,
    OpenVpnManagementServerError = 501,
    OpenVpnExecutableMissing = 600,
    ShadowSocksExecutableMissing = 601,
    CloakExecutableMissing = 602,
    HelperServiceConnectionFailed = 603,
    ExecutableMissing = 604,
    XrayExecutableMissing = 605,
    Tun2SockExecutableMissing = 606,

    // Tunnel adapters and handshakes
    OpenVpnAdaptersInUseError = 700,
    OpenVpnUnknownError = 701,
    OpenVpnTapAdapterError = 702,
    AddressPoolError = 703,
    HandshakeTimeoutError = 704,
    TunnelActivationError = 705,
    TunnelBackendError = 706,

    // Crypto and crashed programs
    OpenSslFailed = 800,
    ShadowSocksExecutableCrashed = 801,
    CloakExecutableCrashed = 802,
    XrayExecutableCrashed = 803,
    Tun2SockExecutableCrashed = 804,

    // Imported configurations
    ImportInvalidConfigError = 900,
    ImportOpenConfigError = 901,
    NoInstalledContainersError = 902,

    AndroidError = 1000,

    // Configurations fetched from an API
    ApiConfigDownloadError = 1100,
    ApiConfigAlreadyAdded = 1101,
    ApiConfigEmptyError = 1102,
    ApiConfigTimeoutError = 1103,
    ApiConfigSslError = 1104,
    ApiMissingAgwPublicKey = 1105,
    ApiConfigDecryptionError = 1106,
    ApiServicesMissingError = 1107,
    ApiConfigLimitError = 1108,
    ApiNotFoundError = 1109,
    ApiMigrationError = 1110,
    ApiUpdateRequestError = 1111,

    // File errors
    OpenError = 1200,
    ReadError = 1201,
    PermissionsError = 1202,
    UnspecifiedError = 1203,
    FatalError = 1204,
    AbortError = 1205,
};
// Registers the enumerator names, so
// QMetaEnum::fromType<marlune::error_code_ns::ErrorCode>().valueToKey(201) yields
// "ServerPortAlreadyAllocatedError".
Q_ENUM_NS(ErrorCode)

} // namespace error_code_ns

using ErrorCode = error_code_ns::ErrorCode;

} // namespace marlune

// Declared in the global namespace, outside marlune, and taking the alias.
QString errorCodeText(marlune::ErrorCode code);
QString errorCodeString(marlune::ErrorCode code);
QDebug operator<<(QDebug debug, marlune::ErrorCode code);
