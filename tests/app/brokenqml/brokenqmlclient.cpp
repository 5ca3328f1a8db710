// The shipped client's run with a QML tree whose main.qml yields no root object.
#include "app/runclient.h"

int main(int argc, char **argv)
{
    return runClient(argc, argv, ClientPeers::builtIn());
}
