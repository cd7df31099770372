/*
 * Converts the stored build moment to local time and holds the one shared version-data instance.
 */
#include "ui/help/AboutVersionData.h"

#include <QTimeZone>

QDateTime AboutVersionData::BuildDateTime() const {
    return QDateTime::fromSecsSinceEpoch(BuildSecondsSinceEpoch, QTimeZone::utc()).toLocalTime();
}

AboutVersionData& aboutVersionData() {
    static AboutVersionData data;
    return data;
}
