#include "platform/profile.h"

#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

#include <cerrno>

namespace {

QString Key(const char* section, const char* entry) {
    return QString::fromUtf8(section) + u'/' + QString::fromUtf8(entry);
}

QString FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/labyrinth/labyrinth.conf");
}

// A regular file, or none yet (nor a link to none). Anything else - a named
// pipe, a device, a link to one - is neither read, which may wait for a
// writer for good, nor written, which would put a file in its place.
bool IsUsable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status{};
    if (stat(name.constData(), &status) == 0) return S_ISREG(status.st_mode);
    return errno == ENOENT && lstat(name.constData(), &status) != 0;
}

QVariant Read(const char* section, const char* entry) {
    const QString path = FilePath();
    if (!IsUsable(path)) return {};
    return QSettings(path, QSettings::IniFormat).value(Key(section, entry));
}

// Only a change is written, so that a file read at every start stays as its
// owner wrote it, comments and all; then atomically, by a new file put in
// the old one's place.
void Write(const char* section, const char* entry, const QVariant& value) {
    const QString path = FilePath();
    if (!IsUsable(path)) return;
    QSettings settings(path, QSettings::IniFormat);
    const QString key = Key(section, entry);
    const QVariant stored = settings.value(key);
    if (stored.isValid() && stored.toString() == value.toString()) return;
    settings.setValue(key, value);
    settings.sync();
}

}  // namespace

int GetProfileInt(const char* section, const char* entry, int defaultValue) {
    bool ok = false;
    const int value = Read(section, entry).toInt(&ok);
    return ok ? value : defaultValue;
}

void WriteProfileInt(const char* section, const char* entry, int value) { Write(section, entry, value); }

std::string GetProfileString(const char* section, const char* entry, const std::string& defaultValue) {
    const QVariant value = Read(section, entry);
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void WriteProfileString(const char* section, const char* entry, const std::string& value) {
    Write(section, entry, QString::fromStdString(value));
}
