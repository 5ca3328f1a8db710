// What the background service's pipe delivers: any bytes, split into lines wherever they fall.
// The link is connecting with an activation pending, as it is when a connect starts; the first byte
// says how the rest arrives (in one read or in reads of 1 to 16 bytes).
#include "connection/localsocketcontroller.h"
#include "core/platform/servicesocket.h"
#include "fuzzsupport.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);

    LocalSocketController controller(platform::builtInServiceSocketDir());
    controller.initialize();
    controller.activate(QJsonObject { { QStringLiteral("hostName"), QStringLiteral("127.0.0.1") },
        { QStringLiteral("port"), 51820 }, { QStringLiteral("serverPublicKey"), QStringLiteral("AAAA") } });
    controller.requestBackendLogs([](const QString &) {});

    const qsizetype chunk = (input.selector & 0x80) ? qsizetype(input.selector & 0x0F) + 1 : input.rest.size();
    for (qsizetype at = 0; at < input.rest.size(); at += chunk)
        controller.receiveForTesting(input.rest.mid(at, chunk));
    return 0;
}
