#include "platform/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/profile.h"
#include "res/text.h"

namespace {

constexpr char kSection[] = "Window";
constexpr char kEntry[] = "Language";

// Qt's texts of its own dialogs and buttons, from qt6-translations-l10n.
QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

}  // namespace

std::string RememberedLanguage() {
    const std::string code = GetProfileString(kSection, kEntry, "");
    return IsLanguage(code) ? code : "";
}

void RememberLanguage(const std::string& code) { WriteProfileString(kSection, kEntry, code); }

std::string ChosenLanguage() {
    const std::string remembered = RememberedLanguage();
    return remembered.empty() ? SystemLanguage() : remembered;
}

// Installing a translator is what tells every widget of the change.
void SwitchLanguage(const std::string& code) {
    QCoreApplication::removeTranslator(&QtTranslator());
    QCoreApplication::removeTranslator(&TextTranslator());
    UseLanguage(code);
    const QString qtFile = QStringLiteral("qtbase_") + QString::fromStdString(CurrentLanguage());
    if (QtTranslator().load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    QCoreApplication::installTranslator(&TextTranslator());
    // An empty translator, as German's may be, tells no one.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}
