/*
 * Starts the client with its built-in peers and returns the exit code that runClient gives back.
 */
#include "app/runclient.h"

int main(int argc, char **argv)
{
    return runClient(argc, argv, ClientPeers::builtIn());
}
