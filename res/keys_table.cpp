/*
 * Holds the program's keys in one constant table and renders it for several readers: two columns
 * for the help window, tooltips, plain text for a terminal and roff for a manual page. The
 * functions that return Text assemble it from source strings and leave the translating to Text,
 * while KeysHelpText and KeysManualText translate at once through Translated and then wrap or
 * escape the result. Nothing here changes at run time, and the order of the rows is the order in
 * every rendering.
 */
#include "res/keys_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <sstream>

namespace {

// A row holds the keys, a short action, a full description and the tooltip it belongs to. The help
// window shows keys and action, the terminal help and the manual show keys and description, so a
// change of behaviour may need both wordings changed. The strings are also what translations are
// looked up by: an altered letter makes a new source string that needs its own translation.
// Literals on successive lines are joined as they stand, so each piece needs its own space before
// the next word.
constexpr std::array kKeys = {
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F5"), QT_TRANSLATE_NOOP("Text", "Lauf starten"),
             QT_TRANSLATE_NOOP("Text", "Startet einen Lauf, solange Start nicht gesperrt ist."), KeyHint::Start},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F10, Bild ab, Pfeil rechts"), QT_TRANSLATE_NOOP("Text", "Nächster Schritt; im Rückblick vorwärts"),
             QT_TRANSLATE_NOOP("Text", "Ein Schritt, solange Step nicht gesperrt ist; im Rückblick ein Schritt vorwärts."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Umschalt+F10, Bild auf, Pfeil links"), QT_TRANSLATE_NOOP("Text", "Zurück durch den Lauf (Rückblick)"),
             QT_TRANSLATE_NOOP("Text", "Rückblick: zeigt den Schritt vor dem gezeigten, wie das Fenster ihn damals zeigte, "
                      "solange der Lauf an einem Schritt wartet oder nachdem er geendet hat."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Pos1, Ende"), QT_TRANSLATE_NOOP("Text", "Erster Schritt; letzter (in einer Pause der wartende)"),
             QT_TRANSLATE_NOOP("Text", "Der erste Schritt des Laufs; in einer Pause der wartende, nach dem Lauf sein letzter, "
                      "gezeigt wie im Rückblick."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+G"), QT_TRANSLATE_NOOP("Text", "Zu einem Schritt gehen"),
             QT_TRANSLATE_NOOP("Text", "Fragt nach der Nummer eines Schritts und zeigt ihn. Die Leiste mit „Schritt N von M“ "
                      "unter den Feldern tut dasselbe mit einem Klick oder Ziehen."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+E"), QT_TRANSLATE_NOOP("Text", "Exportieren: Bild, Animation, Handout"),
             QT_TRANSLATE_NOOP("Text", "Fragt, was vom Lauf in eine Datei soll (auch im Menü des Fensters): das Bild des "
                      "gezeigten Schritts (PNG), die Schritte von einem bis zu einem anderen als Animation, "
                      "die sich wiederholt (GIF), oder ein Handout (PDF, A4) mit einer Seite je gewähltem "
                      "Schritt: Bild, Listing, Felder und Tiefe. In einer Pause, nach dem Lauf oder im "
                      "Rückblick; vor dem ersten Lauf tut es nichts, und Start wartet, bis der Export endet."),
             KeyHint::StartAndStep},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F9, Doppelklick auf eine Zeile"), QT_TRANSLATE_NOOP("Text", "Haltepunkt in der Zeile setzen oder löschen"),
             QT_TRANSLATE_NOOP("Text", "Setzt oder löscht einen Haltepunkt auf der Zeile des Listings mit dem Tastaturfokus, "
                      "für den nächsten Start gemerkt. Ein Lauf hält bei jeder Geschwindigkeit am "
                      "nächsten Schritt dieser Zeile an, und das Fenster sagt „Haltepunkt in Zeile N“. Auf einer "
                      "Zeile ohne Schritt kommt er auf die nächste Zeile ihrer Funktion mit einem, und das "
                      "Fenster sagt es; hat keine spätere Zeile der Funktion einen, wird keiner gesetzt."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F8"), QT_TRANSLATE_NOOP("Text", "Weiter bis zum nächsten Haltepunkt"),
             QT_TRANSLATE_NOOP("Text", "Geht aus einer Pause mit voller Geschwindigkeit weiter bis zum nächsten Haltepunkt oder "
                      "zum Ende des Laufs, was der Regler auch sagt."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+F10"), QT_TRANSLATE_NOOP("Text", "Weiter bis zu der Zeile des Listings"),
             QT_TRANSLATE_NOOP("Text", "Geht aus einer Pause mit voller Geschwindigkeit weiter bis zum nächsten Schritt auf der "
                      "Zeile des Listings mit dem Tastaturfokus."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Pause"), QT_TRANSLATE_NOOP("Text", "Den laufenden Lauf anhalten"),
             QT_TRANSLATE_NOOP("Text", "Hält einen Lauf, der von selbst weitergeht, am nächsten Schritt an; F10 lässt "
                      "ihn mit der Geschwindigkeit des Reglers weitergehen, F8 bis zum nächsten Haltepunkt."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+F9, Strg+Umschalt+F9"), QT_TRANSLATE_NOOP("Text", "Nächster, voriger Schritt dieser Zeile"),
             QT_TRANSLATE_NOOP("Text", "Der nächste oder vorige Schritt auf der Zeile des Listings mit dem Tastaturfokus, im "
                      "schon gelaufenen Teil des Laufs."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+Pfeil rechts, Strg+Pfeil links"), QT_TRANSLATE_NOOP("Text", "Nächste, vorige Marke auf der Leiste"),
             QT_TRANSLATE_NOOP("Text", "Die Leiste unter den Feldern markiert den Schritt, der das Ziel fand, den tiefsten "
                      "Punkt des Laufs bisher und jeden Schritt, an dem ein Haltepunkt den Lauf anhielt; "
                      "diese Tasten zeigen die nächste oder vorige Marke vom gezeigten Schritt aus, wie im "
                      "Rückblick. Über einer Marke sagt ein Tooltip, was sie markiert."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F6"), QT_TRANSLATE_NOOP("Text", "Über einen Aufruf hinweg"),
             QT_TRANSLATE_NOOP("Text", "Aus einem Aufruf von weg mit voller Geschwindigkeit weiter bis zum nächsten Schritt in "
                      "derselben Tiefe oder weniger tief; ein Haltepunkt auf dem Weg hält vorher an. Im "
                      "Rückblick geht es ebenso durch den schon gelaufenen Teil. In Tiefe 0 ein Schritt."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F7"), QT_TRANSLATE_NOOP("Text", "Aus einem Aufruf heraus"),
             QT_TRANSLATE_NOOP("Text", "Weiter bis zum nächsten Schritt des Aufrufers (eine Tiefe weniger); aus dem ersten "
                      "Aufruf bis zum ersten Schritt nach der Suche. Im Rückblick ebenso. In Tiefe 0 ein "
                      "Schritt."),
             KeyHint::Step},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F2"), QT_TRANSLATE_NOOP("Text", "Aufrufe zeigen oder verbergen"),
             QT_TRANSLATE_NOOP("Text", "Zeigt oder verbirgt das Fenster „Labyrinth - Aufrufe“ (auch im Menü des "
                      "Fensters): jeder aktive Aufruf von weg, der laufende oben, mit seinen vier Parametern, der "
                      "Zeile des Listings und der Richtung, die er versucht, unter einer Zeile mit der Tiefe. Ein "
                      "gewählter Aufruf markiert seine Zelle und seine Zeile. Das Programm merkt sich, ob es "
                      "offen war."),
             KeyHint::Start},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+L"), QT_TRANSLATE_NOOP("Text", "Zeilennummern und Zählung zeigen oder verbergen"),
             QT_TRANSLATE_NOOP("Text", "Zeigt oder verbirgt am linken Rand des Listings (auch im Menü des Fensters) die "
                      "Nummer jeder Zeile, von 1 an, und, sobald ein Lauf begonnen hat, wie oft der Lauf die "
                      "Zeile bis zum gezeigten Schritt erreicht hat; Zeilen ohne Schritt bleiben ohne Zahl. "
                      "Das Programm merkt es sich neben dem Zoom."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+Plus, Strg+Minus, Strg+0"), QT_TRANSLATE_NOOP("Text", "Listing größer, kleiner, 100 %"),
             QT_TRANSLATE_NOOP("Text", "Der Text des Listings größer oder kleiner, von 100 % bis 300 % (Strg mit dem "
                      "Mausrad ebenso); Strg+0 stellt 100 % wieder her. Im Präsentationsmodus skalieren sie "
                      "das ganze Fenster."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F11"), QT_TRANSLATE_NOOP("Text", "Präsentationsmodus ein und aus"),
             QT_TRANSLATE_NOOP("Text", "Präsentationsmodus ein oder aus (auch im Menü des Fensters), für den "
                      "nächsten Start gemerkt: das Fenster füllt den Bildschirm, der Zoom skaliert es "
                      "ganz, die Blättertasten gehen überall einen Schritt, und das letzte Bild eines Laufs "
                      "bleibt als Rückblick bis zum nächsten Start."),
             KeyHint::Start},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F4"), QT_TRANSLATE_NOOP("Text", "Labyrinth bearbeiten ein und aus"),
             QT_TRANSLATE_NOOP("Text", "Bearbeiten ein oder aus (auch im Menü des Fensters), nur solange kein Lauf läuft "
                      "und kein Rückblick offen ist: das Bild zeigt laby.txt mit seinem Zellraster, wie der nächste "
                      "Start es liest. Ein Klick macht aus einer Wand eine offene Zelle und aus jeder anderen eine "
                      "Wand, Ziehen malt jede überstrichene Zelle wie die erste. Mit ungespeicherten Änderungen "
                      "fragen F4, Start, Öffnen und das Schließen des Fensters, ob gespeichert werden soll."),
             KeyHint::Start},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Pfeiltasten, Leertaste, Eingabetaste"),
             QT_TRANSLATE_NOOP("Text", "Über dem Bild: Zelle umschalten oder eintippen"),
             QT_TRANSLATE_NOOP("Text", "Während das Bild den Tastaturfokus hat: beim Bearbeiten (F4 gibt ihn ihm) "
                      "bewegen die Pfeiltasten den Cursor, und die Leertaste schaltet seine Zelle um wie ein Klick; "
                      "während der Lauf nach Start oder Ziel fragt, bewegen sie eine markierte Zelle, und die "
                      "Eingabetaste tippt sie ein wie ein Klick."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+Z, Strg+Umschalt+Z, Strg+Y"), QT_TRANSLATE_NOOP("Text", "Rückgängig, wiederholen"),
             QT_TRANSLATE_NOOP("Text", "Beim Bearbeiten: nimmt den letzten Strich (ein ganzes Ziehen, ein neues oder "
                      "geöffnetes Labyrinth) zurück oder macht ihn wieder, bis zu dem Stand, mit dem das "
                      "Bearbeiten begann."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+N"), QT_TRANSLATE_NOOP("Text", "Neues Labyrinth"),
             QT_TRANSLATE_NOOP("Text", "Fragt nach Zeilen und Spalten (5 bis 99; gerade Zahlen werden ungerade), der Art "
                      "(Irrgarten, Irrgarten mit Schleifen, Offenes Feld, Schlangengang), dem Startwert und dem "
                      "Anteil der Schleifen und zeigt das neue Labyrinth zum Bearbeiten; gespeichert wird es erst "
                      "mit Strg+S. Derselbe Startwert gibt dasselbe Labyrinth, wie labyrinth --generate."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Strg+O, Strg+S, Strg+Umschalt+S"), QT_TRANSLATE_NOOP("Text", "Labyrinth öffnen, speichern, speichern unter"),
             QT_TRANSLATE_NOOP("Text", "Öffnen lädt eine Labyrinth-Datei, wie das Programm sie liest, zum Bearbeiten; "
                      "Speichern schreibt nach laby.txt im Ordner des Programms, Speichern unter in eine andere "
                      "Datei. Eine Datei hält danach das ganze alte oder das ganze neue Labyrinth, nie einen Teil; "
                      "wurde laby.txt seit dem Lesen geändert, fragt Speichern vor dem Überschreiben."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Zeichen, Rücktaste, Eingabetaste"), QT_TRANSLATE_NOOP("Text", "Start und Ziel eingeben, wenn das Programm fragt"),
             QT_TRANSLATE_NOOP("Text", "Während der Lauf nach Start oder Ziel fragt, geht, was im Hauptfenster getippt "
                      "wird (jedes druckbare Zeichen, Rücktaste und Eingabetaste), an das Konsolenfenster des "
                      "Programms, genau wie dort getippt; ist das startende Terminal die Konsole, sagt das "
                      "Fenster, dort zu tippen."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Eingabetaste, Esc"), QT_TRANSLATE_NOOP("Text", "Schließen ohne Lauf, Rückblick und Präsentationsmodus"),
             QT_TRANSLATE_NOOP("Text", "Schließt das Fenster, nur solange kein Lauf läuft, kein Rückblick offen und "
                      "der Präsentationsmodus aus ist; im Präsentationsmodus verlässt Esc ihn, und die "
                      "Eingabetaste tut nichts."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "Alt+Leertaste, Alt+F4"), QT_TRANSLATE_NOOP("Text", "Menü des Fensters, Programm beenden"),
             QT_TRANSLATE_NOOP("Text", "Das Menü des Fensters (auch mit einem Rechtsklick auf seinen Hintergrund): Sprache, "
                      "Aufrufe, Präsentationsmodus, Exportieren, Zeilennummern, Labyrinth bearbeiten, Dateien und Info; Alt+F4 "
                      "beendet das Programm."),
             KeyHint::None},
    KeyEntry{QT_TRANSLATE_NOOP("Text", "F1"), QT_TRANSLATE_NOOP("Text", "Alle Tasten; diese Hilfe schließen"),
             QT_TRANSLATE_NOOP("Text", "Ein Fenster mit diesen Tasten und dem, was die Fragen des Programms bedeuten; Esc oder F1 "
                      "schließt es."),
             KeyHint::Start},
};

// Belongs to no single key, so it is no row of the table. KeysHelpText and KeysManualText put it
// after the last row; the help columns and the tooltips do without it.
constexpr char kPagingNote[] =
    QT_TRANSLATE_NOOP("Text", "Außerhalb des Präsentationsmodus behalten Bild auf, Bild ab, Pfeil rechts und Pfeil links "
             "auf dem Regler und dem Listing ihre übliche Bedeutung, Pos1 und Ende dort immer.");

// The member pointer picks which string of a row is read, so one loop serves both columns. Each
// row gives exactly one entry, which keeps line n of the keys beside line n of the actions. That
// holds only while no entry, translated or not, contains a line break.
Text Column(const char* KeyEntry::*field) {
    Text column;
    for (const KeyEntry& key : kKeys) {
        // The break goes before each entry except the first, so the column does not end in an
        // empty line: 27 rows give 26 breaks.
        if (!column.Empty()) column += "\n";
        // Each entry goes through Text::Tr by itself, because translations exist for single
        // entries and not for the joined column.
        column += Text::Tr(key.*field);
    }
    return column;
}

// Words of text in lines of at most width characters, each after indent.
std::string Wrapped(const QString& text, int width, const std::string& indent) {
    // Lines are filled greedily and measured as QString, where an umlaut counts as one; in the
    // UTF-8 result it takes two bytes, and lines would break too early. The indent is not part of
    // width, so callers subtract it themselves.
    std::string wrapped;
    QString line;
    // Only spaces separate words, and a run of them counts as one. A line break inside the text
    // would stay within its word and upset the count.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space that would join the word on. With a width of 11, "Ein Schritt" makes
        // 3 + 1 + 7 = 11 and fits, while a following "vor" makes 11 + 1 + 3 = 15 and starts a new
        // line. A word longer than width is not split and gets an overlong line of its own;
        // without the test for an empty line, such a word at the start would put a blank line
        // before it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            wrapped += indent + line.toStdString() + "\n";
            line.clear();
        }
        // The first word of a line takes no space before it, so the indent alone decides where the
        // line starts.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The loop writes a line only when the next word does not fit, so the last one is still
    // waiting here. Text without words leaves nothing waiting and gives an empty string.
    if (!line.isEmpty()) wrapped += indent + line.toStdString() + "\n";
    return wrapped;
}

// Settles the language at the moment of the call: unlike a Text, the result does not follow a
// later switch. It is a QString so that Wrapped can count characters and Roff can replace them.
QString Translated(const char* source) { return QString::fromStdString(Text::Tr(source).Translated()); }

// Text as roff: a line starting with a dot or quote is not a request, and
// a backslash is no escape.
std::string Roff(const QString& text) {
    QString roff = text;
    // Backslashes have to go first, because the later steps add backslashes of their own. In this
    // order a\b-c becomes a\eb-c and then a\eb\-c; with the hyphen first, its new backslash would
    // be turned into \e as well and show up in the printed text.
    roff.replace(u'\\', QStringLiteral("\\e"));
    // A bare hyphen may be set as a typographic one, which cannot be pasted back into a shell;
    // labyrinth --generate goes out as labyrinth \-\-generate.
    roff.replace(u'-', QStringLiteral("\\-"));
    // The prefix \& prints nothing but keeps the dot or quote from being the first character of
    // the line. Only the start of the text is tested, so the text has to be a single line.
    if (roff.startsWith(u'.') || roff.startsWith(u'\'')) roff.prepend(QStringLiteral("\\&"));
    return roff.toStdString();
}

}  // namespace

// The span refers to the constant table itself, so it may be kept for as long as the program runs.
// Its strings are the source texts; a caller that shows them has to translate them.
std::span<const KeyEntry> KeysTable() { return kKeys; }

// Has to be shown beside HelpActionsColumn: the two match only by line number, and neither carries
// a mark that would tie a key to its action.
Text HelpKeysColumn() { return Column(&KeyEntry::keys); }

Text HelpActionsColumn() { return Column(&KeyEntry::action); }

Text PromptsExplained() {
    // The whole paragraph is one source string, so changing any sentence calls for a new
    // translation of all of it. It has no line breaks and relies on the control that shows it to
    // wrap it. The quoted prompts and the field names are what the user sees on the screen, so a
    // translation has to keep them as they are and explain them around the quotes.
    return Text::Tr(
        "Das Programm im Listing fragt auf Deutsch: „Start (Zeile Spalte): “ nach der Zelle, in der die "
        "Suche beginnt, „Ziel (Zeile Spalte): “ nach der Zelle, die sie erreichen soll, jede als Zeile "
        "und Spalte, von 0 an gezählt. „Keine Loesung gefunden!“ heißt, dass kein Weg zum Ziel "
        "führt. Die Felder start_z, start_s, ziel_z und ziel_s zeigen Zeile und Spalte von Start und Ziel des "
        "laufenden Aufrufs von weg.");
}

// Builds the tip for one button, one line for each matching row. For KeyHint::Start these are F5,
// Strg+E, F2, F11, F4 and F1, in table order.
Text KeysToolTip(KeyHint hint) {
    Text tip;
    for (const KeyEntry& key : kKeys) {
        // A StartAndStep row passes whatever hint is asked for, which is how the export keys reach
        // both tips. KeyHint::None is no wildcard: it selects the rows marked None, and the export
        // row with them.
        if (key.hint != hint && key.hint != KeyHint::StartAndStep) continue;
        // Tested on the tip and not on the row number, since the first row that matches need not
        // be the first of the table: for Step it is the second.
        if (!tip.Empty()) tip += "\n";
        // The action comes first here, the reverse of the help window, as in "Lauf starten: F5".
        // Both parts are translated separately and so share their translations with the two
        // columns.
        tip += Text::Tr(key.action) + ": " + Text::Tr(key.keys);
    }
    return tip;
}

// Gives each row its keys on a line indented by 2 and below them the description indented by 6.
// The keys are not wrapped, so a long list of them stays on one line.
std::string KeysHelpText() {
    std::string help;
    // The description gets 66 characters after an indent of 6, which makes 72 in all, the same
    // right edge as the closing note with its 72 and no indent.
    for (const KeyEntry& key : kKeys)
        help += "  " + Translated(key.keys).toStdString() + "\n" + Wrapped(Translated(key.description), 66, "      ");
    return help + Wrapped(Translated(kPagingNote), 72, "");
}

// Returns only the entries and the note, with no title or section heading, so it has to be placed
// inside a page. It opens with a request, which roff recognises only at the start of a line, so
// whatever goes before it must end with a line break.
std::string KeysManualText() {
    std::ostringstream manual;
    // After .TP the next line is the tag and what follows is its indented paragraph, so each part
    // needs a line of its own. The keys stand in double quotes as one argument of .B, which keeps
    // their spaces; a straight double quote among them would end the argument early, so the names
    // of keys must not contain one.
    for (const KeyEntry& key : kKeys)
        manual << ".TP\n.B \"" << Roff(Translated(key.keys)) << "\"\n" << Roff(Translated(key.description)) << "\n";
    // The .PP ends the indentation of the last entry; without it the note would read as a part of
    // that key's description.
    manual << ".PP\n" << Roff(Translated(kPagingNote)) << "\n";
    return manual.str();
}
