/*
 * Turns error codes into readable, translatable messages. sourceText picks an untranslated English
 * literal for each code through a switch. errorCodeText passes that literal through the Qt
 * translator under the "QObject" context. errorCodeString prefixes the code's number, and the
 * QDebug operator wraps that for logs. The literals are marked with QT_TRANSLATE_NOOP, so the
 * translation tools collect them while the code still handles the plain source text. A translation
 * is found at run time only when both the context and the exact text match.
 */
#include "core/errorcodes.h"

#include <QCoreApplication>

namespace {

using namespace marlune::error_code_ns;

// The untranslated text of each code; codes missing here read as "Internal error".
const char *sourceText(int code)
{
    // The switch works on the int, so a value outside the named enumerators also reaches the
    // default. Each branch returns a string literal of static lifetime, so the pointer stays valid
    // for the caller. The blank-line groups below only aid reading; case order has no effect on
    // the result.
    switch (code) {
    // General failures and the state of the background service.
    case NoError:
        return QT_TRANSLATE_NOOP("QObject", "No error");
    case UnknownError:
        return QT_TRANSLATE_NOOP("QObject", "Unknown error");
    case NotImplementedError:
        return QT_TRANSLATE_NOOP("QObject", "This feature is not available yet");
    case MarluneServiceNotRunning:
        return QT_TRANSLATE_NOOP("QObject", "Background service is not running");
    case NotSupportedOnThisPlatform:
        return QT_TRANSLATE_NOOP("QObject", "This feature is not supported on this system");
    case MarluneServiceConnectionFailed:
        return QT_TRANSLATE_NOOP("QObject", "Cannot reach the background service");

    // Problems found on the server during a check or installation.
    case ServerCheckFailed:
        return QT_TRANSLATE_NOOP("QObject", "The server check failed");
    case ServerPortAlreadyAllocatedError:
        return QT_TRANSLATE_NOOP("QObject", "The server port is already in use");
    case ServerContainerMissingError:
        return QT_TRANSLATE_NOOP("QObject", "The server container is missing");
    case ServerDockerFailedError:
        return QT_TRANSLATE_NOOP("QObject", "The container engine on the server failed");
    case ServerCancelInstallation:
        return QT_TRANSLATE_NOOP("QObject", "The server installation was cancelled");
    case ServerUserNotInSudo:
        return QT_TRANSLATE_NOOP("QObject", "The server user has no administrator rights");
    case ServerPacketManagerError:
        return QT_TRANSLATE_NOOP("QObject", "The package manager on the server failed");
    case ServerSudoPackageIsNotPreinstalled:
        return QT_TRANSLATE_NOOP("QObject", "The server has no sudo package");
    case ServerUserDirectoryNotAccessible:
        return QT_TRANSLATE_NOOP("QObject", "The server user's home folder is not accessible");
    case ServerUserNotAllowedInSudoers:
        return QT_TRANSLATE_NOOP("QObject", "The server user may not use sudo");
    case ServerUserPasswordRequired:
        return QT_TRANSLATE_NOOP("QObject", "The server user needs a password for sudo");
    case ServerDockerOnCgroupsV2:
        return QT_TRANSLATE_NOOP("QObject", "The container engine on the server does not support cgroups v2");
    case ServerCgroupMountpoint:
        return QT_TRANSLATE_NOOP("QObject", "The server has no cgroup mount point");
    case DockerPullRateLimit:
        return QT_TRANSLATE_NOOP("QObject", "The container registry limited the server's downloads");

    // Failures of the remote shell session and its private key. SshTimeoutError is the text shown
    // when the server cannot be reached in time.
    case SshRequestDeniedError:
        return QT_TRANSLATE_NOOP("QObject", "The server refused the remote shell request");
    case SshInterruptedError:
        return QT_TRANSLATE_NOOP("QObject", "The remote shell session was interrupted");
    case SshInternalError:
        return QT_TRANSLATE_NOOP("QObject", "The remote shell failed");
    case SshPrivateKeyError:
        return QT_TRANSLATE_NOOP("QObject", "The private key could not be used");
    case SshPrivateKeyFormatError:
        return QT_TRANSLATE_NOOP("QObject", "The private key has an unknown format");
    case SshTimeoutError:
        return QT_TRANSLATE_NOOP("QObject", "Timeout connecting to server");
    case SshScpFailureError:
        return QT_TRANSLATE_NOOP("QObject", "Copying a file to the server failed");

    // Local pieces the tunnel needs: its configuration, its management link and its helper
    // programs.
    case OpenVpnConfigMissing:
        return QT_TRANSLATE_NOOP("QObject", "The tunnel configuration is missing");
    case OpenVpnManagementServerError:
        return QT_TRANSLATE_NOOP("QObject", "The tunnel management link failed");
    case OpenVpnExecutableMissing:
        return QT_TRANSLATE_NOOP("QObject", "The tunnel program is missing");
    case ShadowSocksExecutableMissing:
        return QT_TRANSLATE_NOOP("QObject", "The proxy program is missing");
    case CloakExecutableMissing:
        return QT_TRANSLATE_NOOP("QObject", "The cloaking program is missing");
    case HelperServiceConnectionFailed:
        return QT_TRANSLATE_NOOP("QObject", "The helper service reported an error");

    // Failures while bringing the tunnel up or keeping it running.
    case OpenVpnAdaptersInUseError:
        return QT_TRANSLATE_NOOP("QObject", "Can't connect: another VPN connection is active");
    case OpenVpnTapAdapterError:
        return QT_TRANSLATE_NOOP("QObject", "The network adapter of the tunnel could not be set up");
    case AddressPoolError:
        return QT_TRANSLATE_NOOP("QObject", "No tunnel address is available");
    case HandshakeTimeoutError:
        return QT_TRANSLATE_NOOP("QObject", "No answer from the server");
    case TunnelActivationError:
        return QT_TRANSLATE_NOOP("QObject", "The tunnel could not be started");
    case TunnelBackendError:
        return QT_TRANSLATE_NOOP("QObject", "The tunnel stopped unexpectedly");

    case OpenSslFailed:
        return QT_TRANSLATE_NOOP("QObject", "A cryptographic operation failed");

    // Imported configurations, and servers with no installed services.
    case ImportInvalidConfigError:
        return QT_TRANSLATE_NOOP("QObject", "The imported configuration is not valid");
    case ImportOpenConfigError:
        return QT_TRANSLATE_NOOP("QObject", "The imported configuration could not be opened");
    case NoInstalledContainersError:
        return QT_TRANSLATE_NOOP("QObject", "The server has no installed services");

    case AndroidError:
        return QT_TRANSLATE_NOOP("QObject", "The mobile system reported an error");

    // Replies of the configuration API, covering download, decryption, limits, timeouts and secure
    // connection errors.
    case ApiConfigDownloadError:
        return QT_TRANSLATE_NOOP("QObject", "The configuration could not be downloaded");
    case ApiConfigAlreadyAdded:
        return QT_TRANSLATE_NOOP("QObject", "This configuration is already added");
    case ApiConfigEmptyError:
        return QT_TRANSLATE_NOOP("QObject", "In the response from the server, an empty config was received");
    case ApiConfigTimeoutError:
        return QT_TRANSLATE_NOOP("QObject", "Server response timeout on api request");
    case ApiConfigSslError:
        return QT_TRANSLATE_NOOP("QObject", "The secure connection to the server failed");
    case ApiMissingAgwPublicKey:
        return QT_TRANSLATE_NOOP("QObject", "The server's public key is missing");
    case ApiConfigDecryptionError:
        return QT_TRANSLATE_NOOP("QObject", "The configuration could not be decrypted");
    case ApiServicesMissingError:
        return QT_TRANSLATE_NOOP("QObject", "The server offers no services");
    case ApiConfigLimitError:
        return QT_TRANSLATE_NOOP("QObject", "The limit of configurations is reached");
    case ApiNotFoundError:
        return QT_TRANSLATE_NOOP("QObject", "The server could not find what was asked for");
    case ApiMigrationError:
        return QT_TRANSLATE_NOOP("QObject", "The account could not be migrated");
    case ApiUpdateRequestError:
        return QT_TRANSLATE_NOOP("QObject", "The update request failed");

    // File operation failures, one text for each kind of error a file operation can report.
    case OpenError:
        return QT_TRANSLATE_NOOP("QObject", "The file could not be opened");
    case ReadError:
        return QT_TRANSLATE_NOOP("QObject", "The file could not be read");
    case PermissionsError:
        return QT_TRANSLATE_NOOP("QObject", "QFile error: The file could not be accessed");
    case UnspecifiedError:
        return QT_TRANSLATE_NOOP("QObject", "An unspecified file error occurred");
    case FatalError:
        return QT_TRANSLATE_NOOP("QObject", "A fatal file error occurred");
    case AbortError:
        return QT_TRANSLATE_NOOP("QObject", "The file operation was aborted");
    // Every code without its own case lands here, so errorCodeText never returns an empty string,
    // and newly added enumerators need a case above to get their own text.
    default:
        return QT_TRANSLATE_NOOP("QObject", "Internal error");
    }
}

} // namespace

QString errorCodeText(marlune::ErrorCode code)
{
    // When no installed translator has an entry for this context and text, translate returns the
    // source text, so the English literal is the fallback.
    return QCoreApplication::translate("QObject", sourceText(int(code)));
}

QString errorCodeString(marlune::ErrorCode code)
{
    // The format string is itself translatable, so a translation may reword it around %1. In
    // English, a code whose value is 205 with text T gives "ErrorCode: 205. T"; the trailing space
    // separates the number from the text.
    return QCoreApplication::translate("QObject", "ErrorCode: %1. ").arg(int(code)) + errorCodeText(code);
}

QDebug operator<<(QDebug debug, marlune::ErrorCode code)
{
    // The saver restores the stream's spacing and quoting when the function returns, so nospace
    // here does not affect later output in the caller's statement.
    QDebugStateSaver saver(debug);
    // QDebug quotes a QString by default, so code 205 logs as ErrorCode::205("ErrorCode: 205. T").
    debug.nospace() << "ErrorCode::" << int(code) << "(" << errorCodeString(code) << ")";
    return debug;
}
