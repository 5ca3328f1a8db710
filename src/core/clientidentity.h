#pragma once

#include <QString>

class QNetworkRequest;
class QUrl;

// What every HTTP request of the client says about the build that sends it.
QString buildVersion();
QString distributionChannel();
QString platformName();

// Sets "X-Marlune-Platform", "X-Marlune-Channel" and "X-Marlune-Version" on the request.
void setClientIdentification(QNetworkRequest &request);

// An origin the client may talk to: https anywhere, plain http only on a loopback host.
bool originIsAllowed(const QUrl &origin);
