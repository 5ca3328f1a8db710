#include "vpnconfiguratorfactory.h"

#include "apiclient.h"
#include "applicationsettingsmodel.h"
#include "awgconfigurator.h"
#include "cryptomodel.h"
#include "servermodel.h"

QJsonObject VpnConfiguratorFactory::create(marlune::Proto protocol, const ServerModel &serverModel,
                                           const CryptoModel &cryptoModel, const ApiClient &apiClient,
                                           const ApplicationSettingsModel &applicationSettingsModel)
{
    if (protocol != marlune::ProtocolEnumNS::WireGuard && protocol != marlune::ProtocolEnumNS::Awg)
        return {};
    AwgConfigurator configurator;
    return configurator.createConfig(protocol, serverModel, cryptoModel, apiClient, applicationSettingsModel);
}
