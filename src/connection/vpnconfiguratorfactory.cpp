/*
 * Builds the tunnel configuration for WireGuard or Awg through an AwgConfigurator; any other
 * protocol gets an empty object.
 */
#include "connection/vpnconfiguratorfactory.h"

#include "connection/apiclient.h"
#include "connection/awgconfigurator.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "core/applicationsettingsmodel.h"

QJsonObject VpnConfiguratorFactory::create(marlune::Proto protocol, const ServerModel &serverModel,
    const CryptoModel &cryptoModel, const ApiClient &apiClient,
    const ApplicationSettingsModel &applicationSettingsModel)
{
    if (protocol != marlune::ProtocolEnumNS::WireGuard && protocol != marlune::ProtocolEnumNS::Awg)
        return {};
    AwgConfigurator configurator;
    // The protocol is passed on, so one builder serves both kinds.
    return configurator.createConfig(protocol, serverModel, cryptoModel, apiClient, applicationSettingsModel);
}
