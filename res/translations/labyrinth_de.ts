<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Text</name>
    <message>
        <source>Aufruf: labyrinth [ORDNER]
        labyrinth --from-menu
Zeigt ein C-Programm, das ein Labyrinth löst, Anweisung für Anweisung beim
Laufen: sein Listing, das Labyrinth als Bild und die Parameter der laufenden
Suche. Das Programm liest das Labyrinth aus laby.txt in dem Ordner, in dem es
läuft.

  ORDNER       in diesem Ordner laufen statt im aktuellen
  --from-menu  im eigenen Labyrinth-Ordner des Benutzers laufen,
               $XDG_DATA_HOME/labyrinth (~/.local/share/labyrinth), der beim
               ersten Start eine Kopie des Beispiel-Labyrinths bekommt; so
               startet der Menüeintrag des Desktops das Programm
  -h, --help   diese Hilfe ausgeben und beenden
  --version    die Version ausgeben und beenden
Qts eigene Optionen wie -platform, -display und -style gelten wie für jedes
Qt-Programm.

Tasten im Fenster:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein leerer Ordnername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr als ein Ordner angegeben: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nimmt keinen Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehr dazu mit &apos;labyrinth --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weder XDG_DATA_HOME noch HOME ist gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Beispiel-Labyrinth unter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kann den Labyrinth-Ordner nicht anlegen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kann nicht in %1 laufen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labyrinth: kann keine Konsole öffnen (%1)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinth - Konsole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Wayland-Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Display der Plattform %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein X-Display (DISPLAY ist nicht gesetzt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das X-Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlo Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinth-Lehrbeispiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info über Vorlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lauf starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startet einen Lauf, solange Start nicht gesperrt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10, Bild ab, Pfeil rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Schritt; im Rückblick vorwärts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Schritt, solange Step nicht gesperrt ist; im Rückblick ein Schritt vorwärts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umschalt+F10, Bild auf, Pfeil links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück durch den Lauf (Rückblick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückblick: zeigt den Schritt vor dem gezeigten, wie das Fenster ihn damals zeigte, solange der Lauf an einem Schritt wartet oder nachdem er geendet hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erster Schritt; letzter (im Lauf der wartende)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der erste Schritt des Laufs; in einer Pause der wartende, nach dem Lauf sein letzter, gezeigt wie im Rückblick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu einem Schritt gehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragt nach der Nummer eines Schritts und zeigt ihn. Die Leiste mit „Schritt N von M“ unter den Feldern tut dasselbe mit einem Klick oder Ziehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9, Doppelklick auf eine Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltepunkt in der Zeile setzen oder löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt oder löscht einen Haltepunkt auf der Zeile des Listings mit dem Tastaturfokus, für den nächsten Start gemerkt. Ein Lauf hält bei jeder Geschwindigkeit am nächsten Schritt dieser Zeile an, und das Fenster sagt „Haltepunkt in Zeile N“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter bis zum nächsten Haltepunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geht aus einer Pause mit voller Geschwindigkeit weiter bis zum nächsten Haltepunkt oder zum Ende des Laufs, was der Regler auch sagt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter bis zu der Zeile des Listings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geht aus einer Pause mit voller Geschwindigkeit weiter bis zum nächsten Schritt auf der Zeile des Listings mit dem Tastaturfokus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den laufenden Lauf anhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hält einen Lauf, der von selbst weitergeht, am nächsten Schritt an; F10 lässt ihn mit der Geschwindigkeit des Reglers weitergehen, F8 bis zum nächsten Haltepunkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+F9, Strg+Umschalt+F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster, voriger Schritt dieser Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der nächste oder vorige Schritt auf der Zeile des Listings mit dem Tastaturfokus, im schon gelaufenen Teil des Laufs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über einen Aufruf hinweg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus einem Aufruf von weg mit voller Geschwindigkeit weiter bis zum nächsten Schritt in derselben Tiefe oder weniger tief; ein Haltepunkt auf dem Weg hält vorher an. Im Rückblick geht es ebenso durch den schon gelaufenen Teil. In Tiefe 0 ein Schritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus einem Aufruf heraus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter bis zum nächsten Schritt des Aufrufers (eine Tiefe weniger); aus dem ersten Aufruf bis zum ersten Schritt nach der Suche. Im Rückblick ebenso. In Tiefe 0 ein Schritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe zeigen oder verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt das Fenster „Labyrinth - Aufrufe“ (auch im Menü des Fensters): jeder aktive Aufruf von weg, der laufende oben, mit seinen vier Parametern, der Zeile des Listings und der Richtung, die er versucht, unter einer Zeile mit der Tiefe. Ein gewählter Aufruf markiert seine Zelle und seine Zeile. Das Programm merkt sich, ob es offen war.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing größer, kleiner, 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text des Listings größer oder kleiner, von 100 % bis 300 % (Strg mit dem Mausrad ebenso); Strg+0 stellt 100 % wieder her. Im Präsentationsmodus skalieren sie das ganze Fenster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präsentationsmodus ein und aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präsentationsmodus ein oder aus (auch im Menü des Fensters), für den nächsten Start gemerkt: das Fenster füllt den Bildschirm, der Zoom skaliert es ganz, die Blättertasten gehen überall einen Schritt, und das letzte Bild eines Laufs bleibt als Rückblick bis zum nächsten Start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziffern, Leertaste, Rücktaste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start und Ziel eingeben, wenn das Programm fragt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während der Lauf nach Start oder Ziel fragt, gehen Ziffern, Leerzeichen, Rücktaste und Eingabetaste im Hauptfenster an das Konsolenfenster des Programms; ist das startende Terminal die Konsole, sagt das Fenster, dort zu tippen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabetaste, Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen, wenn weder ein Lauf noch ein Rückblick läuft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließt das Fenster, nur solange kein Lauf läuft und kein Rückblick offen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Leertaste, Alt+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menü des Fensters, Programm beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Menü des Fensters (auch mit einem Rechtsklick auf seinen Hintergrund): Sprache, Aufrufe, Präsentationsmodus und Info; Alt+F4 beendet das Programm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Tasten; diese Hilfe schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Fenster mit diesen Tasten und dem, was die Fragen des Programms bedeuten; Esc oder F1 schließt es.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außerhalb des Präsentationsmodus behalten Bild auf, Bild ab, Pfeil rechts und Pfeil links auf dem Regler und dem Listing ihre übliche Bedeutung, Pos1 und Ende dort immer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm im Listing fragt auf Deutsch: „Start (Zeile Spalte): “ nach der Zelle, in der die Suche beginnt, „Ziel (Zeile Spalte): “ nach der Zelle, die sie erreichen soll, jede als Zeile und Spalte, von 0 an gezählt. „Keine Loesung gefunden!“ heißt, dass kein Weg zum Ziel führt. Die Felder start_z, start_s, ziel_z und ziel_s zeigen Zeile und Spalte von Start und Ziel des laufenden Aufrufs von weg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inf&amp;o über Vorlo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Präsentationsmodus	F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aufrufe	F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp&amp;rache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver&amp;schieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Größe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ximieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen	Alt+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labyrinth - Aufrufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – im Terminal eintippen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Klick setzt den Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Klick setzt das Ziel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltepunkt in Zeile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angehalten in Zeile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zu Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt (%1 bis %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückblick: Schritt %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende, %1 Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe im Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labyrinth: Verbindung verloren: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labyrinth: %1 lässt sich nicht öffnen
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: labyrinth-trace [--depth]
Macht einen ganzen Vorführlauf von labyrinth im aktuellen Ordner ohne Fenster:
es liest laby.txt, der Dialog der Konsole geht über Standardeingabe und
-ausgabe, und jeder Schritt geht als eine Zeile an die Standardfehlerausgabe:
  T &lt;listing row&gt; &lt;maze row&gt; &lt;maze column&gt; &lt;m_nStartZ&gt; &lt;m_nStartS&gt; &lt;m_nZielZ&gt; &lt;m_nZielS&gt;
  S &lt;listing row&gt;
  F

  --depth    an jede T-Zeile die Tiefe anhängen: die aktiven Aufrufe von weg
             an diesem Schritt (1 im ersten Aufruf, 0 außerhalb der Suche)
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nimmt kein Argument, gegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labyrinth-trace: %1 %2
Mehr dazu mit &apos;labyrinth-trace --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labyrinth-trace: die Ausgabe der Konsole konnte nicht geschrieben werden
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
