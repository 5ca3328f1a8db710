#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The breach report: the one JSON object every breach endpoint of the account API answers with,
// and what follows from it without asking the server again.

namespace Breach {
Q_NAMESPACE

// Values are fixed: the pages compare the numbers.
enum State : int {
    Ineligible = 0,
    Off = 1,
    NotChecked = 2,
    Checking = 3,
    Failed = 4,
    Clean = 5,
    Found = 6,
    AllReviewed = 7,
};
Q_ENUM_NS(State)

// The most of each outside text a report keeps for the pages (marlune::boundedText), well past any
// real one. The description is cut before the sanitiser sees it (boundedDescription).
constexpr qsizetype descriptionLimit = 10000;
constexpr qsizetype titleLimit = 200;
constexpr qsizetype emailLimit = 254;
constexpr qsizetype dataClassLimit = 100;
constexpr qsizetype dateLimit = 64;
// The most data classes a breach, and the summary, keep: each is a chip on a page, and a real breach
// names a few dozen at most. Thousands of them laid out held the window for seconds.
constexpr qsizetype dataClassesKept = 40;

} // namespace Breach

struct DataClassCount
{
    QString name;
    qint32 count = 0;
};

struct BreachRecord
{
    QString name;
    QString title;
    QString domain;
    QString breachDate;
    qint64 pwnCount = 0;
    QStringList dataClasses;
    QString description;
    bool verified = true;
    bool sensitive = false;
    bool spamList = false;
    QString foundAt;
    QString acknowledgedAt;
    // What the bounds left out: the data classes after the kept ones, and the description's end.
    qint32 moreDataClasses = 0;
    bool descriptionShortened = false;
};

struct BreachReport
{
    bool eligible = false;
    QString email;
    bool enabled = false;
    bool emailAlerts = false;
    QString status;
    QString lastCheck;
    QString nextCheck;
    QString canCheckAt;
    bool pending = false;
    qint32 total = 0;
    qint32 unreviewed = 0;
    QList<DataClassCount> dataClasses;
    QList<BreachRecord> breaches;
};

// Absent when the object is not a report; nothing of a rejected object is kept. Every text shown is
// bounded, and so is the number of data classes; a breach's name is not, as it names the breach to
// the server.
std::optional<BreachReport> parseReport(const QJsonObject &object);
Breach::State reportState(const BreachReport &report);
QString stateName(Breach::State state);

// Each breach's description through the sanitiser, in report order. A description that the earlier
// report held too keeps its clean text from there: every poll brings the same texts again.
QStringList safeDescriptions(
    const BreachReport &report, const BreachReport *earlier = nullptr, const QStringList &earlierSafe = {});

// The maps the pages read. The description goes in sanitised (safeDescriptions): it is outside markup.
QVariantMap breachToMap(const BreachRecord &breach, const QString &safeDescription);
// The watch settings and the state of its checks, as the report's "watch" names them.
QVariantMap watchToMap(const BreachReport &report);
QVariantMap reportToMap(const BreachReport &report, const QStringList &safeDescriptions);

// The first breach of that name, or none.
const BreachRecord *findBreach(const BreachReport &report, const QString &name);
// The first breach not reviewed yet, in report order, or none.
const BreachRecord *firstUnreviewedBreach(const BreachReport &report);
int unreviewedBreaches(const BreachReport &report);
// The data classes most often exposed, at most six, with their translated labels.
QVariantList exposedDataClasses(const BreachReport &report);

const QSet<QString> &sensitiveDataClasses();
bool isSensitiveDataClass(const QString &name);

QDateTime parseInstant(const QString &text);
QDate parseDay(const QString &text);
// The time before which the server refuses a check, when it lies after now.
QDateTime reportCanCheckAt(const BreachReport &report, const QDateTime &now);
