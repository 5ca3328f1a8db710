#pragma once

#include "breach/breachreport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The scanner's finished texts in the user's language and locale: the result line with its two
// colour roles, counts, data-class names, advice, check times, dates and numbers. Built on demand
// from the held report (none: null) and the scanner's "now"; the translation context is the
// scanner's.
namespace BreachTexts {

QString resultText(const BreachReport *report);
QString resultDotRole(const BreachReport *report);
QString resultTextRole(const BreachReport *report);

QString foundIn(int count);
QString notReviewedCount(int count);

QString dataClassName(const QString &name);
QString dataClassInSentence(const QString &name);
// The data classes the report left out of the list (BreachRecord::moreDataClasses) count among the
// rest.
QString dataLine(const QStringList &dataClasses, int moreDataClasses = 0);

QStringList tipsForBreach(const BreachReport *report, const QString &name);
QStringList tipsForAll(const BreachReport *report);
QString nextTip(const BreachReport *report, const QString &name);

QString monthText(const QString &day);
QString longDayText(const QString &day);
QString relativeText(const QDateTime &date, const QDateTime &now);
QString instantText(const QString &instant);
QString timeText(const QDateTime &date);
QString dayText(const QDate &date);
QString checkTimes(const BreachReport *report, const QDateTime &now);
QString firstCheckText(const BreachReport *report, const QDateTime &now);

QString compactNumber(double value);
QString fullNumber(double value);

} // namespace BreachTexts
