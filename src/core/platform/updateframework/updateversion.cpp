/*
 * Parses a version into its numbers and a pre-release label, and orders two versions.
 */
#include "core/platform/updateframework/updateversion.h"

#include <QStringList>
#include <algorithm>

namespace {

// Pre-release labels compare part by part: numbers by value and below words, words by their
// text, and a label that runs out first is the lower.
int comparePreReleases(const QString &a, const QString &b)
{
    // Example: "beta.2" against "beta.10" is -1, since 2 < 10 by value; "1" against "alpha" is -1,
    // and "alpha" against "alpha.1" is -1 for running out first.
    const QStringList aParts = a.split(QLatin1Char('.'));
    const QStringList bParts = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::min(aParts.size(), bParts.size()); ++i) {
        bool aIsNumber = false;
        bool bIsNumber = false;
        const qulonglong aNumber = aParts.at(i).toULongLong(&aIsNumber);
        const qulonglong bNumber = bParts.at(i).toULongLong(&bIsNumber);
        if (aIsNumber && bIsNumber) {
            if (aNumber != bNumber)
                return aNumber < bNumber ? -1 : 1;
        } else if (aIsNumber != bIsNumber) {
            return aIsNumber ? -1 : 1;
        } else if (const int order = aParts.at(i).compare(bParts.at(i)); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return aParts.size() == bParts.size() ? 0 : (aParts.size() < bParts.size() ? -1 : 1);
}

} // namespace

UpdateVersion UpdateVersion::fromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype suffixIndex = 0;
    UpdateVersion version;
    // suffixIndex ends where the numbers stop: in "3.4.0-beta+7" the numbers are 3.4.0 and the
    // rest is "-beta+7".
    version.m_numbers = QVersionNumber::fromString(trimmed, &suffixIndex);
    // Text that does not start with a number gives a null version.
    if (version.m_numbers.isNull())
        return {};
    QString suffix = trimmed.mid(suffixIndex);
    if (const qsizetype metadata = suffix.indexOf(QLatin1Char('+')); metadata >= 0)
        suffix.truncate(metadata);
    // Only one leading separator goes, so "3.4.0-beta+7" keeps "beta" as its label.
    if (suffix.startsWith(QLatin1Char('-')) || suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    version.m_preRelease = suffix;
    return version;
}

QString UpdateVersion::toString() const
{
    if (m_preRelease.isEmpty())
        return m_numbers.toString();
    return m_numbers.toString() + QLatin1Char('-') + m_preRelease;
}

int UpdateVersion::compare(const UpdateVersion &a, const UpdateVersion &b)
{
    // QVersionNumber counts a missing part as below 0; here it is 0.
    if (const int order = QVersionNumber::compare(a.m_numbers.normalized(), b.m_numbers.normalized()); order != 0)
        return order < 0 ? -1 : 1;
    // A release ranks above its pre-release: "3.4.0" against "3.4.0-beta" is 1.
    if (a.m_preRelease.isEmpty() || b.m_preRelease.isEmpty())
        return a.m_preRelease.isEmpty() == b.m_preRelease.isEmpty() ? 0 : (a.m_preRelease.isEmpty() ? 1 : -1);
    return comparePreReleases(a.m_preRelease, b.m_preRelease);
}
