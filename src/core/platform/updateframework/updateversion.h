#pragma once

#include <QString>
#include <QVersionNumber>

// A version as the update feed and the running build give it: dot-separated numbers, where a
// missing part counts as 0 ("3.3.0.0" is 3.3.0), and an optional pre-release label after them
// ("3.4.0-beta"), which puts the version below its release. A "+" part is build metadata and
// does not count. Text that does not start with a number is no version.
class UpdateVersion
{
public:
    UpdateVersion() = default;
    static UpdateVersion fromString(const QString &text);

    bool isNull() const { return m_numbers.isNull(); }
    // The numbers as given, then "-" and the pre-release label when there is one.
    QString toString() const;

    // Negative, 0 or positive as a is below, the same as or above b.
    static int compare(const UpdateVersion &a, const UpdateVersion &b);

    friend bool operator==(const UpdateVersion &a, const UpdateVersion &b) { return compare(a, b) == 0; }
    friend bool operator!=(const UpdateVersion &a, const UpdateVersion &b) { return compare(a, b) != 0; }
    friend bool operator<(const UpdateVersion &a, const UpdateVersion &b) { return compare(a, b) < 0; }
    friend bool operator<=(const UpdateVersion &a, const UpdateVersion &b) { return compare(a, b) <= 0; }
    friend bool operator>(const UpdateVersion &a, const UpdateVersion &b) { return compare(a, b) > 0; }
    friend bool operator>=(const UpdateVersion &a, const UpdateVersion &b) { return compare(a, b) >= 0; }

private:
    QVersionNumber m_numbers;
    QString m_preRelease;
};
