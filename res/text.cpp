/*
 * Holds a text as a list of parts and joins them into a string only when it is shown, so a stored
 * Text follows a later change of language. UseLanguage sets the language code and loads the one
 * shared translator; Translated then looks up each marked part there and copies verbatim parts as
 * they are.
 */
#include "res/text.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <algorithm>

namespace {

constexpr char kContext[] = "Text";

std::string g_language = kLanguages[0].code;

QTranslator& Translator() {
    static QTranslator translator;
    return translator;
}

// A null result means there is no translation, and the German source is shown instead.
QString Lookup(const std::string& source) {
    const QString translation = Translator().translate(kContext, source.c_str());
    return translation.isNull() ? QString::fromStdString(source) : translation;
}

}  // namespace

Text::Text(std::string verbatim) {
    if (!verbatim.empty()) m_parts.push_back({std::move(verbatim), false, {}});
}

Text Text::Tr(const char* source) {
    Text text;
    if (!*source) return text;
    text.m_parts.push_back({source, true, {}});
    return text;
}

// Searches from the back, so verbatim parts appended after a translated one do not catch the
// value. With no translated part the value is dropped.
Text& Text::Arg(const std::string& value) {
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part)
        if (part->translated) {
            part->values.push_back(value);
            break;
        }
    return *this;
}

Text& Text::operator+=(const Text& more) {
    m_parts.insert(m_parts.end(), more.m_parts.begin(), more.m_parts.end());
    return *this;
}

std::string Text::Translated() const {
    std::string shown;
    for (const Part& part : m_parts) {
        if (!part.translated) {
            shown += part.text;
            continue;
        }
        QString text = Lookup(part.text);
        // Each arg call fills the lowest-numbered marker left, so the values must be added in the
        // order %1, %2.
        for (const std::string& value : part.values) text = text.arg(QString::fromStdString(value));
        shown += text.toStdString();
    }
    return shown;
}

bool Text::Empty() const { return m_parts.empty(); }

bool IsLanguage(const std::string& code) {
    return std::any_of(std::begin(kLanguages), std::end(kLanguages),
                       [&](const Language& language) { return code == language.code; });
}

// "en-GB" and "en" are both English; the list's first match wins.
std::string LanguageFor(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // Cuts region and script off either spelling: "de_AT" and "de-AT" both become "de".
        const std::string code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower().toStdString();
        if (IsLanguage(code)) return code;
    }
    return kLanguages[0].code;
}

std::string SystemLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

bool UseLanguage(const std::string& code) {
    g_language = IsLanguage(code) ? code : kLanguages[0].code;
    // The code is already switched when loading fails; lookups that find nothing then show German.
    return Translator().load(QString::fromStdString(":/i18n/labyrinth_" + g_language + ".qm"));
}

const std::string& CurrentLanguage() { return g_language; }

QTranslator& TextTranslator() { return Translator(); }

bool HasTranslation(const std::string& source) {
    return g_language == kLanguages[0].code || !Translator().translate(kContext, source.c_str()).isNull();
}
