#pragma once

#include <QJsonObject>

// The "activate" message for the background service, built from a tunnel configuration whose
// "hostName" already holds the resolved server address. It carries the private key and the
// pre-shared key: never log it or any of its members.
QJsonObject buildActivationRequest(const QJsonObject &configuration);
