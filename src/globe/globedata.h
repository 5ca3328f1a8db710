#pragma once

#include "globe/spheremaths.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The globe's six tables, compiled into the resources under ":/ui/globe/data/". Each parser is a
// pure function of the table's lines; the process-wide structures are built from the resources on
// first use (from any thread) and read-only afterwards.

using SphereDots = std::vector<SpherePoint>;
using BorderLines = std::vector<std::vector<SpherePoint>>;
using PlaceTable = QHash<QString, SpherePoint>;
using ServerAddressTable = QHash<QString, QString>;

// The lines of ":/ui/globe/data/<name>.txt", LF or CR LF, without the empty record after the last
// line break; empty (with a warning) when the table is missing.
QStringList loadGlobeTable(const QString &name);
// The same for a table's bytes: UTF-8, split at LF, one CR dropped from each line's end.
QStringList splitGlobeTable(const QByteArray &bytes);

SphereDots parseLandDots(const QStringList &lines);
SphereDots parseFineLandDots(const QStringList &lines);
BorderLines parseBorders(const QStringList &lines);
PlaceTable parsePlaceTable(const QStringList &lines, int latColumn);
ServerAddressTable parseServerAddresses(const QStringList &lines);

SphereDots readLandDots();
SphereDots readFineLandDots();
BorderLines readBorders();
PlaceTable readPlaceTable(const QString &name, int latColumn);
ServerAddressTable readServerAddresses();

const SphereDots &landDots();
const SphereDots &fineLandDots();
const BorderLines &borderLines();
const PlaceTable &cityTable();
const PlaceTable &countryTable();
const ServerAddressTable &serverAddressTable();

// The tables a server is placed by; the process-wide ones unless a test brings its own.
struct ServerPlaceTables
{
    const PlaceTable &cities;
    const PlaceTable &countries;
    const ServerAddressTable &serverAddresses;
};

// A server's point: its host label's city, else the city its title names after " - ", else its
// country; none when all three fail.
std::optional<SpherePoint> locateServer(const QString &title, const QString &address, const QString &flagName);
std::optional<SpherePoint> locateServer(
    const QString &title, const QString &address, const QString &flagName, const ServerPlaceTables &tables);

// One place of the globe: one or more servers at one half-degree cell, shown by the first of them.
struct GlobePlace
{
    QString address;
    QString title;
    QString flagName; // without ".png"
    SpherePoint point;
    bool favourite = false;
    QSet<QString> memberAddresses;
};

// One row of the server list, as the globe reads it.
struct GlobeServer
{
    QString title;
    QString address;
    QString flagFile; // the flag's file name, "France.png"
    bool favourite = false;
};

// A flag file name without its ".png", in whatever case it is written.
QString flagBaseName(const QString &flagFile);

// A row of the server list with where it lies: its point and half-degree cell, none when it cannot
// be located. A view keeps these between builds, so that a change of favourites locates nothing again.
struct LocatedServer
{
    GlobeServer server;
    QString flagName; // without ".png"
    std::optional<SpherePoint> point;
    QString cell;

    // Whether the row lies where `other` does: same title, address and flag.
    bool samePlaceAs(const GlobeServer &other) const;
};

LocatedServer locateGlobeServer(const GlobeServer &server);
LocatedServer locateGlobeServer(const GlobeServer &server, const ServerPlaceTables &tables);

// The places of a server list, in the list's order with the favourites first: servers that round
// to one half-degree cell share one place, shown by a favourite when the cell has one; every placed
// server is a member of the place nearest to it. Servers that cannot be located have no place.
QList<GlobePlace> buildGlobePlaces(const QList<GlobeServer> &servers);
QList<GlobePlace> buildGlobePlaces(const QList<GlobeServer> &servers, const ServerPlaceTables &tables);
QList<GlobePlace> placesOfServers(const std::vector<LocatedServer> &servers);
