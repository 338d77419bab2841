#include "platform/profile.h"

#include <QSettings>
#include <QString>

namespace {

QString Key(const char* section, const char* entry) {
    return QString::fromUtf8(section) + u'/' + QString::fromUtf8(entry);
}

QSettings Settings() { return QSettings(QStringLiteral("labyrinth"), QStringLiteral("labyrinth")); }

}  // namespace

int GetProfileInt(const char* section, const char* entry, int defaultValue) {
    const QSettings settings = Settings();
    bool ok = false;
    const int value = settings.value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

void WriteProfileInt(const char* section, const char* entry, int value) {
    QSettings settings = Settings();
    settings.setValue(Key(section, entry), value);
    settings.sync();
}

std::string GetProfileString(const char* section, const char* entry, const std::string& defaultValue) {
    const QVariant value = Settings().value(Key(section, entry));
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void WriteProfileString(const char* section, const char* entry, const std::string& value) {
    QSettings settings = Settings();
    settings.setValue(Key(section, entry), QString::fromStdString(value));
    settings.sync();
}
