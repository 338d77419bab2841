#include "platform/profile.h"

#include <QSettings>
#include <QString>

namespace {

QString Key(const char* section, const char* entry) {
    return QString::fromUtf8(section) + u'/' + QString::fromUtf8(entry);
}

}  // namespace

int GetProfileInt(const char* section, const char* entry, int defaultValue) {
    const QSettings settings(QStringLiteral("labyrinth"), QStringLiteral("labyrinth"));
    bool ok = false;
    const int value = settings.value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

void WriteProfileInt(const char* section, const char* entry, int value) {
    QSettings settings(QStringLiteral("labyrinth"), QStringLiteral("labyrinth"));
    settings.setValue(Key(section, entry), value);
    settings.sync();
}
