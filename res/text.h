#pragma once
// The texts the program shows, in the language it speaks. German is the
// program's own language: every text is written in German where it is used,
// and Qt's translations (translations/labyrinth_*.ts) give it in the others.
// Text::Tr marks a text for Qt's lupdate and looks it up when shown; a text
// in a table is marked with QT_TRANSLATE_NOOP("Text", ...) and given to
// Text::Tr where it is used.

#include <QCoreApplication>

#include <string>
#include <vector>

class Text {
    Q_DECLARE_TR_FUNCTIONS(Text)

public:
    // Shown as it is written, in every language: a number, a name of the
    // demonstrated program, a line of its listing.
    Text(std::string verbatim = {});
    Text(const char* verbatim) : Text(std::string(verbatim)) {}

    // German source text, with %1, %2, ... for the values Arg gives it.
    static Text Tr(const char* source);
    // The next value of the last translated part.
    Text& Arg(const std::string& value);
    Text& Arg(long long value) { return Arg(std::to_string(value)); }

    Text& operator+=(const Text& more);
    friend Text operator+(Text a, const Text& b) { return a += b; }

    // In the language the program speaks now.
    std::string Translated() const;
    bool Empty() const;

    struct Part {
        std::string text;  // the German source, or the verbatim text
        bool translated;
        std::vector<std::string> values;
    };
    const std::vector<Part>& Parts() const { return m_parts; }

private:
    std::vector<Part> m_parts;
};

// The languages the program speaks, its own first; each named in itself.
struct Language {
    const char* code;
    const char* name;
};
inline constexpr Language kLanguages[] = {{"de", "Deutsch"}, {"en", "English"}};

// The first language of the list (best first, as QLocale::uiLanguages gives
// it) that the program speaks; German when it speaks none of them.
std::string LanguageFor(const QStringList& uiLanguages);
// The desktop's choice: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
std::string SystemLanguage();
// A code of kLanguages, or nothing for any other.
bool IsLanguage(const std::string& code);

// From now on Text shows its texts in that language; an unknown code gives
// German. False when its translations could not be read.
bool UseLanguage(const std::string& code);
const std::string& CurrentLanguage();
// The translator of the program's texts, for the toolkit to install.
class QTranslator& TextTranslator();
// Whether the language in use has a translation of source: German, the
// source language, has every text.
bool HasTranslation(const std::string& source);
