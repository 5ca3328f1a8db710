// A breach endpoint's answer as the scanner reads it: the report parser and everything the pages
// build from a report. With the first byte odd, the rest is a breach description for the sanitiser,
// whole and cut to the first byte's upper seven bits.
#include "breach/breachreport.h"
#include "breach/breachtexts.h"
#include "breach/descriptionsanitizer.h"
#include "fuzzsupport.h"

#include <QJsonDocument>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);
    if (input.selector & 1) {
        const QString description = QString::fromUtf8(input.rest);
        sanitizeDescription(description);
        const qsizetype limit = input.selector >> 1;
        const QString cut = boundedDescription(description, limit);
        // The start of the text and "…", or the whole text when it fits.
        const bool sound = description.size() <= limit
            ? cut == description
            : cut.size() <= limit + 1 && cut.endsWith(QChar(0x2026)) && description.startsWith(cut.chopped(1));
        if (!sound)
            std::abort();
        sanitizeDescription(cut);
        return 0;
    }

    const QJsonDocument document = QJsonDocument::fromJson(input.rest);
    const std::optional<BreachReport> report = parseReport(document.object());
    if (!report)
        return 0;
    reportToMap(*report, safeDescriptions(*report));
    exposedDataClasses(*report);
    BreachTexts::resultText(&*report);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    BreachTexts::checkTimes(&*report, now);
    BreachTexts::firstCheckText(&*report, now);
    reportCanCheckAt(*report, now);
    BreachTexts::tipsForAll(&*report);
    for (const BreachRecord &breach : report->breaches) {
        BreachTexts::tipsForBreach(&*report, breach.name);
        BreachTexts::dataLine(breach.dataClasses, breach.moreDataClasses);
        BreachTexts::monthText(breach.breachDate);
        BreachTexts::longDayText(breach.breachDate);
        BreachTexts::instantText(breach.foundAt);
        BreachTexts::compactNumber(double(breach.pwnCount));
        BreachTexts::fullNumber(double(breach.pwnCount));
    }
    return 0;
}
