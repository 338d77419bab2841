<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Text</name>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>ein leerer Ordnername</source>
        <translation>an empty folder name</translation>
    </message>
    <message>
        <source>mehr als ein Ordner angegeben: %1</source>
        <translation>more than one folder given: %1</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Ordner</source>
        <translation>%1 takes no folder</translation>
    </message>
    <message>
        <source>Mehr dazu mit &apos;labyrinth --help&apos;.
</source>
        <translation>Try &apos;labyrinth --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>weder XDG_DATA_HOME noch HOME ist gesetzt</source>
        <translation>neither XDG_DATA_HOME nor HOME is set</translation>
    </message>
    <message>
        <source>kein Beispiel-Labyrinth unter %1</source>
        <translation>no sample maze at %1</translation>
    </message>
    <message>
        <source>kann den Labyrinth-Ordner nicht anlegen: %1</source>
        <translation>cannot prepare the maze folder: %1</translation>
    </message>
    <message>
        <source>kann nicht in %1 laufen: %2</source>
        <translation>cannot run in %1: %2</translation>
    </message>
    <message>
        <source>labyrinth: kann keine Konsole öffnen (%1)
</source>
        <translation>labyrinth: cannot open a console (%1)
</translation>
    </message>
    <message>
        <source>Labyrinth - Konsole</source>
        <translation>Labyrinth - Console</translation>
    </message>
    <message>
        <source>das Wayland-Display %1</source>
        <translation>the Wayland display %1</translation>
    </message>
    <message>
        <source>das Display der Plattform %1</source>
        <translation>the display of the platform %1</translation>
    </message>
    <message>
        <source>ein X-Display (DISPLAY ist nicht gesetzt)</source>
        <translation>an X display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>das X-Display %1</source>
        <translation>the X display %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Labyrinth-Lehrbeispiel</source>
        <translation>Maze teaching example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Lauf starten</source>
        <translation>Start a run</translation>
    </message>
    <message>
        <source>Startet einen Lauf, solange Start nicht gesperrt ist.</source>
        <translation>Starts a run, while Start is enabled.</translation>
    </message>
    <message>
        <source>F10, Bild ab, Pfeil rechts</source>
        <translation>F10, Page Down, Right</translation>
    </message>
    <message>
        <source>Nächster Schritt; im Rückblick vorwärts</source>
        <translation>Next step; forward while looking back</translation>
    </message>
    <message>
        <source>Ein Schritt, solange Step nicht gesperrt ist; im Rückblick ein Schritt vorwärts.</source>
        <translation>Step, while Step is enabled; while looking back, one trace point forward.</translation>
    </message>
    <message>
        <source>Umschalt+F10, Bild auf, Pfeil links</source>
        <translation>Shift+F10, Page Up, Left</translation>
    </message>
    <message>
        <source>Zurück durch den Lauf (Rückblick)</source>
        <translation>Back through the run (look back)</translation>
    </message>
    <message>
        <source>Rückblick: zeigt den Schritt vor dem gezeigten, wie das Fenster ihn damals zeigte, solange der Lauf an einem Schritt wartet oder nachdem er geendet hat.</source>
        <translation>Look back: shows the trace point before the one shown, as the window showed it then, while the run waits at a trace point or after it has ended.</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Erster Schritt; letzter (in einer Pause der wartende)</source>
        <translation>First step; last (at a pause, the waiting one)</translation>
    </message>
    <message>
        <source>Der erste Schritt des Laufs; in einer Pause der wartende, nach dem Lauf sein letzter, gezeigt wie im Rückblick.</source>
        <translation>The run&apos;s first trace point; at a pause the live one, after a run its last, shown as a look back shows them.</translation>
    </message>
    <message>
        <source>Strg+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Zu einem Schritt gehen</source>
        <translation>Go to a step</translation>
    </message>
    <message>
        <source>Fragt nach der Nummer eines Schritts und zeigt ihn. Die Leiste mit „Schritt N von M“ unter den Feldern tut dasselbe mit einem Klick oder Ziehen.</source>
        <translation>Asks for a step number and shows that trace point. The bar with &quot;Step N of M&quot; below the fields does the same by a click or a drag.</translation>
    </message>
    <message>
        <source>F9, Doppelklick auf eine Zeile</source>
        <translation>F9, double click on a row</translation>
    </message>
    <message>
        <source>Haltepunkt in der Zeile setzen oder löschen</source>
        <translation>Set or clear a breakpoint on the row</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Weiter bis zum nächsten Haltepunkt</source>
        <translation>Go on to the next breakpoint</translation>
    </message>
    <message>
        <source>Geht aus einer Pause mit voller Geschwindigkeit weiter bis zum nächsten Haltepunkt oder zum Ende des Laufs, was der Regler auch sagt.</source>
        <translation>From a pause, goes on at full speed to the next breakpoint or the end of the run, whatever the slider says.</translation>
    </message>
    <message>
        <source>Strg+F10</source>
        <translation>Ctrl+F10</translation>
    </message>
    <message>
        <source>Weiter bis zu der Zeile des Listings</source>
        <translation>Go on to the listing row</translation>
    </message>
    <message>
        <source>Geht aus einer Pause mit voller Geschwindigkeit weiter bis zum nächsten Schritt auf der Zeile des Listings mit dem Tastaturfokus.</source>
        <translation>From a pause, goes on at full speed to the next trace point on the listing row with the keyboard focus.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Den laufenden Lauf anhalten</source>
        <translation>Hold the running run</translation>
    </message>
    <message>
        <source>Hält einen Lauf, der von selbst weitergeht, am nächsten Schritt an; F10 lässt ihn mit der Geschwindigkeit des Reglers weitergehen, F8 bis zum nächsten Haltepunkt.</source>
        <translation>Holds a run that goes on by itself at its next trace point; F10 lets it go on at the slider&apos;s speed, F8 to the next breakpoint.</translation>
    </message>
    <message>
        <source>Strg+F9, Strg+Umschalt+F9</source>
        <translation>Ctrl+F9, Ctrl+Shift+F9</translation>
    </message>
    <message>
        <source>Nächster, voriger Schritt dieser Zeile</source>
        <translation>This row&apos;s next, previous step</translation>
    </message>
    <message>
        <source>Der nächste oder vorige Schritt auf der Zeile des Listings mit dem Tastaturfokus, im schon gelaufenen Teil des Laufs.</source>
        <translation>The next or previous trace point on the listing row with the keyboard focus, within the part of the run already made.</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Über einen Aufruf hinweg</source>
        <translation>Step over a call</translation>
    </message>
    <message>
        <source>Aus einem Aufruf von weg mit voller Geschwindigkeit weiter bis zum nächsten Schritt in derselben Tiefe oder weniger tief; ein Haltepunkt auf dem Weg hält vorher an. Im Rückblick geht es ebenso durch den schon gelaufenen Teil. In Tiefe 0 ein Schritt.</source>
        <translation>From a trace point inside a call of weg, goes on at full speed to the next trace point at the same depth or less; a breakpoint on the way stops it first. While looking back, moves the same way through the recorded part of the run. At depth 0 it is a Step.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Aus einem Aufruf heraus</source>
        <translation>Step out of a call</translation>
    </message>
    <message>
        <source>Weiter bis zum nächsten Schritt des Aufrufers (eine Tiefe weniger); aus dem ersten Aufruf bis zum ersten Schritt nach der Suche. Im Rückblick ebenso. In Tiefe 0 ein Schritt.</source>
        <translation>Goes on to the caller&apos;s next trace point (one call less deep); from the first call, to the first trace point after the search. While looking back, moves the same way. At depth 0 it is a Step.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Aufrufe zeigen oder verbergen</source>
        <translation>Show or hide the call view</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt das Fenster „Labyrinth - Aufrufe“ (auch im Menü des Fensters): jeder aktive Aufruf von weg, der laufende oben, mit seinen vier Parametern, der Zeile des Listings und der Richtung, die er versucht, unter einer Zeile mit der Tiefe. Ein gewählter Aufruf markiert seine Zelle und seine Zeile. Das Programm merkt sich, ob es offen war.</source>
        <translation>Shows or hides the window &quot;Labyrinth - Calls&quot; (also in the window&apos;s menu): every active call of weg, the current one on top, with its four parameters, the listing row it is at and the direction it is trying, below a line with the depth. A selected call marks its cell and its row. The program remembers whether it was open.</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+Plus, Ctrl+Minus, Ctrl+0</translation>
    </message>
    <message>
        <source>Listing größer, kleiner, 100 %</source>
        <translation>Listing larger, smaller, 100 %</translation>
    </message>
    <message>
        <source>Der Text des Listings größer oder kleiner, von 100 % bis 300 % (Strg mit dem Mausrad ebenso); Strg+0 stellt 100 % wieder her. Im Präsentationsmodus skalieren sie das ganze Fenster.</source>
        <translation>The listing&apos;s text larger or smaller, from 100 % to 300 % (Ctrl with the mouse wheel does the same); Ctrl+0 brings it back to 100 %. In presenter mode they scale the whole window.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Präsentationsmodus ein und aus</source>
        <translation>Presenter mode on and off</translation>
    </message>
    <message>
        <source>Präsentationsmodus ein oder aus (auch im Menü des Fensters), für den nächsten Start gemerkt: das Fenster füllt den Bildschirm, der Zoom skaliert es ganz, die Blättertasten gehen überall einen Schritt, und das letzte Bild eines Laufs bleibt als Rückblick bis zum nächsten Start.</source>
        <translation>Presenter mode on or off (also in the window&apos;s menu), kept for the next start: the window fills the screen, the zoom scales all of it, the paging keys step wherever the focus is, and a run&apos;s last picture stays as a look back until the next Start.</translation>
    </message>
    <message>
        <source>Start und Ziel eingeben, wenn das Programm fragt</source>
        <translation>Type start and goal when the program asks</translation>
    </message>
    <message>
        <source>Eingabetaste, Esc</source>
        <translation>Enter, Escape</translation>
    </message>
    <message>
        <source>Alt+Leertaste, Alt+F4</source>
        <translation>Alt+Space, Alt+F4</translation>
    </message>
    <message>
        <source>Menü des Fensters, Programm beenden</source>
        <translation>The window&apos;s menu, quit</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Alle Tasten; diese Hilfe schließen</source>
        <translation>All keys; close this help</translation>
    </message>
    <message>
        <source>Ein Fenster mit diesen Tasten und dem, was die Fragen des Programms bedeuten; Esc oder F1 schließt es.</source>
        <translation>A window listing these keys and what the program&apos;s prompts mean; Escape or F1 closes it.</translation>
    </message>
    <message>
        <source>Außerhalb des Präsentationsmodus behalten Bild auf, Bild ab, Pfeil rechts und Pfeil links auf dem Regler und dem Listing ihre übliche Bedeutung, Pos1 und Ende dort immer.</source>
        <translation>Outside presenter mode, on the speed slider and the listing, Page Up, Page Down, Right and Left keep their usual meaning; there Home and End always do.</translation>
    </message>
    <message>
        <source>Das Programm im Listing fragt auf Deutsch: „Start (Zeile Spalte): “ nach der Zelle, in der die Suche beginnt, „Ziel (Zeile Spalte): “ nach der Zelle, die sie erreichen soll, jede als Zeile und Spalte, von 0 an gezählt. „Keine Loesung gefunden!“ heißt, dass kein Weg zum Ziel führt. Die Felder start_z, start_s, ziel_z und ziel_s zeigen Zeile und Spalte von Start und Ziel des laufenden Aufrufs von weg.</source>
        <translation>The program in the listing asks in German, as its listing is written: &quot;Start (Zeile Spalte): &quot; asks for the cell where the search begins, &quot;Ziel (Zeile Spalte): &quot; for the goal it is to reach, each as row (Zeile) and column (Spalte), counted from 0. &quot;Keine Loesung gefunden!&quot; means that no path leads to the goal. The fields start_z, start_s, ziel_z and ziel_s show the row and column of the start and the goal of the running call of weg.</translation>
    </message>
    <message>
        <source>&amp;Präsentationsmodus	F11</source>
        <translation>&amp;Presenter mode	F11</translation>
    </message>
    <message>
        <source>&amp;Aufrufe	F2</source>
        <translation>&amp;Calls	F2</translation>
    </message>
    <message>
        <source>Sp&amp;rache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>As the &amp;system</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Ver&amp;schieben</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Größe ändern</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>Mi&amp;nimieren</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>Ma&amp;ximieren</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>&amp;Schließen	Alt+F4</source>
        <translation>&amp;Close	Alt+F4</translation>
    </message>
    <message>
        <source>Labyrinth - Aufrufe</source>
        <translation>Labyrinth - Calls</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Tiefe %1</source>
        <translation>Depth %1</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source> – Wand</source>
        <translation> – wall</translation>
    </message>
    <message>
        <source> – im Terminal eintippen</source>
        <translation> – type it in the terminal</translation>
    </message>
    <message>
        <source> – Klick setzt den Start</source>
        <translation> – a click sets the start</translation>
    </message>
    <message>
        <source> – Klick setzt das Ziel</source>
        <translation> – a click sets the goal</translation>
    </message>
    <message>
        <source>Haltepunkt in Zeile %1</source>
        <translation>Breakpoint at line %1</translation>
    </message>
    <message>
        <source>Angehalten in Zeile %1</source>
        <translation>Held at line %1</translation>
    </message>
    <message>
        <source>Gehe zu Schritt</source>
        <translation>Go to step</translation>
    </message>
    <message>
        <source>Schritt (%1 bis %2):</source>
        <translation>Step (%1 to %2):</translation>
    </message>
    <message>
        <source>Rückblick: Schritt %1 von %2</source>
        <translation>Looking back: step %1 of %2</translation>
    </message>
    <message>
        <source>Ende, %1 Schritte</source>
        <translation>End, %1 steps</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Eingabe im Terminal</source>
        <translation>Type in the terminal</translation>
    </message>
    <message>
        <source>labyrinth: Verbindung verloren: %1
</source>
        <translation>labyrinth: lost the connection to %1
</translation>
    </message>
    <message>
        <source>labyrinth: %1 lässt sich nicht öffnen
</source>
        <translation>labyrinth: cannot open %1
</translation>
    </message>
    <message>
        <source>unbekannte Option</source>
        <translation>unknown option</translation>
    </message>
    <message>
        <source>nimmt kein Argument, gegeben</source>
        <translation>takes no argument, given</translation>
    </message>
    <message>
        <source>labyrinth-trace: %1 %2
Mehr dazu mit &apos;labyrinth-trace --help&apos;.
</source>
        <translation>labyrinth-trace: %1 %2
Try &apos;labyrinth-trace --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>labyrinth-trace: die Ausgabe der Konsole konnte nicht geschrieben werden
</source>
        <translation>labyrinth-trace: the console output could not be written
</translation>
    </message>
    <message>
        <source>Info über Labyrinth</source>
        <translation>About Labyrinth</translation>
    </message>
    <message>
        <source>Inf&amp;o über Labyrinth...</source>
        <translation>&amp;About Labyrinth...</translation>
    </message>
    <message>
        <source>Kein Haltepunkt, Zeile %1 steht in keiner Funktion</source>
        <translation>No breakpoint: line %1 is in no function</translation>
    </message>
    <message>
        <source>Kein Haltepunkt, ab Zeile %1 hat die Funktion keinen Schritt</source>
        <translation>No breakpoint: from line %1 on the function has no step</translation>
    </message>
    <message>
        <source>Haltepunkt in Zeile %1 gesetzt, Zeile %2 hat keinen Schritt</source>
        <translation>Breakpoint set on line %1, line %2 has no step</translation>
    </message>
    <message>
        <source>Haltepunkt in Zeile %1 gelöscht, Zeile %2 hat keinen Schritt</source>
        <translation>Breakpoint cleared on line %1, line %2 has no step</translation>
    </message>
    <message>
        <source>Setzt oder löscht einen Haltepunkt auf der Zeile des Listings mit dem Tastaturfokus, für den nächsten Start gemerkt. Ein Lauf hält bei jeder Geschwindigkeit am nächsten Schritt dieser Zeile an, und das Fenster sagt „Haltepunkt in Zeile N“. Auf einer Zeile ohne Schritt kommt er auf die nächste Zeile ihrer Funktion mit einem, und das Fenster sagt es; hat keine spätere Zeile der Funktion einen, wird keiner gesetzt.</source>
        <translation>Sets or clears a breakpoint on the listing row with the keyboard focus, kept for the next start. A run at any speed stops at the next trace point on that row, and the window says &quot;Breakpoint at line N&quot;. On a row without a trace point it goes to the next row of its function that has one, and the window says so; where no later row of the function has one, none is set.</translation>
    </message>
    <message>
        <source>Zeichen, Rücktaste, Eingabetaste</source>
        <translation>Printable keys, Backspace, Enter</translation>
    </message>
    <message>
        <source>Während der Lauf nach Start oder Ziel fragt, geht, was im Hauptfenster getippt wird (jedes druckbare Zeichen, Rücktaste und Eingabetaste), an das Konsolenfenster des Programms, genau wie dort getippt; ist das startende Terminal die Konsole, sagt das Fenster, dort zu tippen.</source>
        <translation>While the run asks for its start or goal, what is typed in the main window (every printable character, Backspace and Enter) goes to the program&apos;s own console window exactly as if typed there; with the launching terminal as the console, the window says to type there.</translation>
    </message>
    <message>
        <source>Schließen ohne Lauf, Rückblick und Präsentationsmodus</source>
        <translation>Close, with no run, no look back and presenter mode off</translation>
    </message>
    <message>
        <source>Schließt das Fenster, nur solange kein Lauf läuft, kein Rückblick offen und der Präsentationsmodus aus ist; im Präsentationsmodus verlässt Esc ihn, und die Eingabetaste tut nichts.</source>
        <translation>Closes the window, only while no run is in progress, no look back is open and presenter mode is off; in presenter mode Escape leaves presenter mode and Enter does nothing.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Bild (PNG) von Schritt %1</source>
        <translation>&amp;Picture (PNG) of step %1</translation>
    </message>
    <message>
        <source>&amp;Animation (GIF)</source>
        <translation>&amp;Animation (GIF)</translation>
    </message>
    <message>
        <source>&amp;Handout (PDF, A4)</source>
        <translation>&amp;Handout (PDF, A4)</translation>
    </message>
    <message>
        <source>Von Schritt</source>
        <translation>From step</translation>
    </message>
    <message>
        <source>bis Schritt</source>
        <translation>to step</translation>
    </message>
    <message>
        <source>Zeit je Schritt</source>
        <translation>Time per step</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>bei jedem Haltepunkt</source>
        <translation>at every breakpoint</translation>
    </message>
    <message>
        <source>jeder N-te Schritt, N =</source>
        <translation>every N-th step, N =</translation>
    </message>
    <message>
        <source>diese Schritte:</source>
        <translation>these steps:</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>GIF-Animationen (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei wird geschrieben …</source>
        <translation>Writing the file …</translation>
    </message>
    <message>
        <source>Schritt %1 gibt es nicht: der Lauf hat die Schritte %2 bis %3.</source>
        <translation>There is no step %1: the run has steps %2 to %3.</translation>
    </message>
    <message>
        <source>Von Schritt %1 bis Schritt %2 ist kein Schritt.</source>
        <translation>From step %1 to step %2 there is no step.</translation>
    </message>
    <message>
        <source>Für das Handout ist kein Schritt gewählt.</source>
        <translation>No step is chosen for the handout.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Die Größe muss zwischen 1 und %1 liegen, nicht %2.</source>
        <translation>The size must be from 1 to %1, not %2.</translation>
    </message>
    <message>
        <source>Die Zeit je Schritt muss zwischen %1 und %2 ms liegen, nicht %3.</source>
        <translation>The time per step must be from %1 to %2 ms, not %3.</translation>
    </message>
    <message>
        <source>Es gibt noch keinen Lauf.</source>
        <translation>There has been no run yet.</translation>
    </message>
    <message>
        <source>Labyrinth: %1, Start %2 %3, Ziel %4 %5</source>
        <translation>Maze: %1, start %2 %3, goal %4 %5</translation>
    </message>
    <message>
        <source>Tiefe = %1</source>
        <translation>depth = %1</translation>
    </message>
    <message>
        <source>Labyrinth: Handout</source>
        <translation>Labyrinth: handout</translation>
    </message>
    <message>
        <source>Strg+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Exportieren: Bild, Animation, Handout</source>
        <translation>Export: picture, animation, handout</translation>
    </message>
    <message>
        <source>Fragt, was vom Lauf in eine Datei soll (auch im Menü des Fensters): das Bild des gezeigten Schritts (PNG), die Schritte von einem bis zu einem anderen als Animation, die sich wiederholt (GIF), oder ein Handout (PDF, A4) mit einer Seite je gewähltem Schritt: Bild, Listing, Felder und Tiefe. In einer Pause, nach dem Lauf oder im Rückblick; vor dem ersten Lauf tut es nichts, und Start wartet, bis der Export endet.</source>
        <translation>Asks what of the run to write to a file (also in the window&apos;s menu): the picture of the step shown (PNG), the steps from one to another as a looping animation (GIF), or a handout (PDF, A4) with a page for each chosen step: picture, listing, fields and depth. In a pause, after the run or in the look back; before the first run it does nothing, and Start waits until the export has ended.</translation>
    </message>
    <message>
        <source>&amp;Exportieren…	Strg+E</source>
        <translation>&amp;Export…	Ctrl+E</translation>
    </message>
    <message>
        <source>nur eine von --png, --gif und --pdf, gegeben</source>
        <translation>only one of --png, --gif and --pdf, given</translation>
    </message>
    <message>
        <source> gilt nur mit --png oder --pdf</source>
        <translation> goes only with --png or --pdf</translation>
    </message>
    <message>
        <source> gilt nur mit %1</source>
        <translation> goes only with %1</translation>
    </message>
    <message>
        <source>--png braucht --at N</source>
        <translation>--png needs --at N</translation>
    </message>
    <message>
        <source>--png nimmt mit --at eine Zahl</source>
        <translation>--png takes one number with --at</translation>
    </message>
    <message>
        <source>--pdf nimmt --every oder --at, nicht beide</source>
        <translation>--pdf takes --every or --at, not both</translation>
    </message>
    <message>
        <source>--every nimmt eine Zahl ab 1, nicht %1</source>
        <translation>--every takes a number from 1, not %1</translation>
    </message>
    <message>
        <source>labyrinth-trace: %1
Mehr dazu mit &apos;labyrinth-trace --help&apos;.
</source>
        <translation>labyrinth-trace: %1
Try &apos;labyrinth-trace --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>braucht einen Wert:</source>
        <translation>needs a value:</translation>
    </message>
    <message>
        <source>labyrinth-trace: %1
</source>
        <translation>labyrinth-trace: %1
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>braucht Zahlen mit Kommas dazwischen, gegeben</source>
        <translation>needs numbers separated by commas, given</translation>
    </message>
    <message>
        <source>braucht eine Zahl, gegeben</source>
        <translation>needs a number, given</translation>
    </message>
    <message>
        <source>Strg+Pfeil rechts, Strg+Pfeil links</source>
        <translation>Ctrl+Right, Ctrl+Left</translation>
    </message>
    <message>
        <source>Nächste, vorige Marke auf der Leiste</source>
        <translation>Next, previous mark on the bar</translation>
    </message>
    <message>
        <source>Die Leiste unter den Feldern markiert den Schritt, der das Ziel fand, den tiefsten Punkt des Laufs bisher und jeden Schritt, an dem ein Haltepunkt den Lauf anhielt; diese Tasten zeigen die nächste oder vorige Marke vom gezeigten Schritt aus, wie im Rückblick. Über einer Marke sagt ein Tooltip, was sie markiert.</source>
        <translation>The bar below the fields marks the trace point that found the goal, the deepest point of the run so far and every trace point where a breakpoint held the run; these keys show the next or previous mark from the trace point shown, as in a look back. Over a mark a tooltip says what it marks.</translation>
    </message>
    <message>
        <source>Strg+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Zeilennummern und Zählung zeigen oder verbergen</source>
        <translation>Show or hide row numbers and counts</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt am linken Rand des Listings (auch im Menü des Fensters) die Nummer jeder Zeile, von 1 an, und, sobald ein Lauf begonnen hat, wie oft der Lauf die Zeile bis zum gezeigten Schritt erreicht hat; Zeilen ohne Schritt bleiben ohne Zahl. Das Programm merkt es sich neben dem Zoom.</source>
        <translation>Shows or hides at the listing&apos;s left edge (also in the window&apos;s menu) the number of every row, from 1, and, once a run has begun, how many times the run reached the row up to the trace point shown; rows without a trace point show no count. The program remembers it beside the zoom.</translation>
    </message>
    <message>
        <source>Das Menü des Fensters (auch mit einem Rechtsklick auf seinen Hintergrund): Sprache, Aufrufe, Präsentationsmodus, Exportieren, Zeilennummern, Labyrinth bearbeiten, Dateien und Info; Alt+F4 beendet das Programm.</source>
        <translation>The window&apos;s menu (also by a right click on its background): language, call view, presenter mode, export, row numbers, edit the maze, files and about; Alt+F4 ends the program.</translation>
    </message>
    <message>
        <source>&amp;Zeilennummern und Zählung	Strg+L</source>
        <translation>&amp;Row numbers and counts	Ctrl+L</translation>
    </message>
    <message>
        <source>Aufruf: labyrinth-trace [--depth] [--stats] [--png DATEI --at N | --gif DATEI ... | --pdf DATEI ...]
Macht einen ganzen Vorführlauf von labyrinth im aktuellen Ordner ohne Fenster:
es liest laby.txt, der Dialog der Konsole geht über Standardeingabe und
-ausgabe, und jeder Schritt geht als eine Zeile an die Standardfehlerausgabe:
  T &lt;listing row&gt; &lt;maze row&gt; &lt;maze column&gt; &lt;m_nStartZ&gt; &lt;m_nStartS&gt; &lt;m_nZielZ&gt; &lt;m_nZielS&gt;
  S &lt;listing row&gt;
  F

  --depth    an jede T-Zeile die Tiefe anhängen: die aktiven Aufrufe von weg
             an diesem Schritt (1 im ersten Aufruf, 0 außerhalb der Suche)
  --stats    nach der F-Zeile die Zahlen des Laufs, eine Zeile je Zahl:
             steps, calls, max-depth, dead-ends, visited und, wenn das
             Ziel gefunden wurde, path (Zellen des Wegs) und goal-step
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Nach dem Lauf, mit Schritten gezählt wie „Schritt N von M“ (ab 1):
  --png DATEI --at N   das Bild des Labyrinths bei Schritt N (339 x 381)
  --gif DATEI          eine Animation der Schritte, die sich wiederholt:
      --from N --to M  von Schritt N bis M (Vorgabe: der ganze Lauf)
      --delay MS       Millisekunden je Schritt, 10 bis 10000 (Vorgabe: 100)
      --scale K        K-fache Größe, 1 bis 4 (Vorgabe: 2)
  --pdf DATEI          ein Handout (A4), eine Seite je Schritt:
      --every N        jeder N-te Schritt (Vorgabe: zehn über den Lauf verteilt)
      --at N,M,...     diese Schritte
</source>
        <translation>Usage: labyrinth-trace [--depth] [--stats] [--png FILE --at N | --gif FILE ... | --pdf FILE ...]
Runs one whole demonstration run of labyrinth in the current folder without a
window: it reads laby.txt, the console dialogue goes through standard input
and output, and every trace point goes to standard error as one line:
  T &lt;listing row&gt; &lt;maze row&gt; &lt;maze column&gt; &lt;m_nStartZ&gt; &lt;m_nStartS&gt; &lt;m_nZielZ&gt; &lt;m_nZielS&gt;
  S &lt;listing row&gt;
  F

  --depth    append to every T line the depth: the active calls of weg at
             that trace point (1 in the first call, 0 outside the search)
  --stats    after the F line, the run&apos;s figures, one line each: steps,
             calls, max-depth, dead-ends, visited and, when the goal was
             found, path (the cells of the way) and goal-step
  --help     print this help and exit
  --version  print the version and exit

After the run, with steps counted as &quot;Schritt N von M&quot; counts them (from 1):
  --png FILE --at N    the maze picture at step N (339 x 381)
  --gif FILE           an animation of the steps, looping:
      --from N --to M  from step N to M (default: the whole run)
      --delay MS       milliseconds per step, 10 to 10000 (default: 100)
      --scale K        K times the size, 1 to 4 (default: 2)
  --pdf FILE           a handout (A4), a page for each step:
      --every N        every N-th step (default: ten spread over the run)
      --at N,M,...     these steps
</translation>
    </message>
    <message>
        <source>Ziel gefunden</source>
        <translation>Goal found</translation>
    </message>
    <message>
        <source>Tiefster Punkt: Tiefe %1</source>
        <translation>Deepest point: depth %1</translation>
    </message>
    <message>
        <source>Die Zahlen des Laufs bis zum gezeigten Schritt: Aufrufe von weg, die Tiefe und die höchste bisher, die als Sackgasse markierten Zellen, die besuchten Zellen und, sobald das Ziel gefunden ist, die Länge des Wegs in Zellen, Start und Ziel mitgezählt.</source>
        <translation>The run&apos;s figures up to the trace point shown: calls of weg, the depth and the greatest so far, the cells marked as dead ends, the cells visited and, once the goal is found, the length of the way in cells, start and goal included.</translation>
    </message>
    <message>
        <source>Der Lauf ist länger, als das Protokoll fasst: es hält nur seine letzten %1 Schritte, und nur bis zu ihnen lässt sich zurückgehen; die Zahlen zählen den ganzen Lauf.</source>
        <translation>The run is longer than its log holds: the log keeps only its last %1 trace points, and only those can be looked back at; the figures count the whole run.</translation>
    </message>
    <message>
        <source>Aufrufe %1</source>
        <translation>calls %1</translation>
    </message>
    <message>
        <source>Tiefe %1, höchste %2</source>
        <translation>depth %1, greatest %2</translation>
    </message>
    <message>
        <source>Sackgassen %1</source>
        <translation>dead ends %1</translation>
    </message>
    <message>
        <source>Weg %1 Zellen</source>
        <translation>way %1 cells</translation>
    </message>
    <message>
        <source>besucht %1</source>
        <translation>visited %1</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Aufruf: labyrinth [ORDNER]
        labyrinth --from-menu
        labyrinth --generate ART ZEILENxSPALTEN [--seed N] [--loops PROZENT]
Zeigt ein C-Programm, das ein Labyrinth löst, Anweisung für Anweisung beim
Laufen: sein Listing, das Labyrinth als Bild und die Parameter der laufenden
Suche. Das Programm liest das Labyrinth aus laby.txt in dem Ordner, in dem es
läuft.

  ORDNER       in diesem Ordner laufen statt im aktuellen
  --from-menu  im eigenen Labyrinth-Ordner des Benutzers laufen,
               $XDG_DATA_HOME/labyrinth (~/.local/share/labyrinth), der beim
               ersten Start eine Kopie des Beispiel-Labyrinths bekommt; so
               startet der Menüeintrag des Desktops das Programm
  --generate ART ZEILENxSPALTEN
               ein neues Labyrinth im Format von laby.txt ausgeben, ohne
               Fenster: ART ist perfect (ein Irrgarten), loops (mit Schleifen),
               open (nur Randmauern) oder corridor (ein einziger Gang);
               Zeilen und Spalten 5 bis 99, gerade Zahlen werden ungerade
  --seed N     der Startwert, 0 bis 2147483647 (sonst 1): derselbe Startwert
               gibt dasselbe Labyrinth
  --loops PROZENT
               bei loops der Anteil der Innenmauern, der fällt, 0 bis 100
               (sonst 10)
  -h, --help   diese Hilfe ausgeben und beenden
  --version    die Version ausgeben und beenden
Qts eigene Optionen wie -platform, -display und -style gelten wie für jedes
Qt-Programm.

Tasten im Fenster:
</source>
        <translation>Usage: labyrinth [FOLDER]
       labyrinth --from-menu
       labyrinth --generate KIND ROWSxCOLUMNS [--seed N] [--loops PERCENT]
Shows a C program that solves a maze running statement by statement: its
listing, the maze as a picture, and the parameters of the running search.
The program reads the maze from laby.txt in the folder it runs in.

  FOLDER       run in this folder instead of the current one
  --from-menu  run in the user&apos;s own maze folder, $XDG_DATA_HOME/labyrinth
               (~/.local/share/labyrinth), which gets a copy of the sample
               maze on the first start; the desktop&apos;s menu entry uses this
  --generate KIND ROWSxCOLUMNS
               print a new maze in the format of laby.txt, without a window:
               KIND is perfect (a perfect maze), loops (with loops), open
               (border walls only) or corridor (one single corridor); rows
               and columns 5 to 99, even numbers are made odd
  --seed N     the seed, 0 to 2147483647 (1 if not given): the same seed
               gives the same maze
  --loops PERCENT
               for loops, the share of the inner walls taken out, 0 to 100
               (10 if not given)
  -h, --help   print this help and exit
  --version    print the version and exit
Qt&apos;s own options, such as -platform, -display and -style, work as for any
Qt program.

Keys in the window:
</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl von 0 bis %2, nicht %3</source>
        <translation>%1 needs a number from 0 to %2, not %3</translation>
    </message>
    <message>
        <source>unbekannte Art %1 (perfect, loops, open oder corridor)</source>
        <translation>unknown kind %1 (perfect, loops, open or corridor)</translation>
    </message>
    <message>
        <source>die Größe %1 ist nicht ZEILENxSPALTEN mit Zahlen von 5 bis 99</source>
        <translation>the size %1 is not ROWSxCOLUMNS with numbers from 5 to 99</translation>
    </message>
    <message>
        <source>--seed und --loops gehen nur mit --generate</source>
        <translation>--seed and --loops go only with --generate</translation>
    </message>
    <message>
        <source>--loops geht nur mit der Art loops</source>
        <translation>--loops goes only with the kind loops</translation>
    </message>
    <message>
        <source>--generate nimmt keinen Ordner und kein --from-menu</source>
        <translation>--generate takes no folder and no --from-menu</translation>
    </message>
    <message>
        <source>%1 braucht ART und ZEILENxSPALTEN</source>
        <translation>%1 needs KIND and ROWSxCOLUMNS</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 needs a number</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Labyrinth bearbeiten ein und aus</source>
        <translation>Edit the maze on and off</translation>
    </message>
    <message>
        <source>Bearbeiten ein oder aus (auch im Menü des Fensters), nur solange kein Lauf läuft und kein Rückblick offen ist: das Bild zeigt laby.txt mit seinem Zellraster, wie der nächste Start es liest. Ein Klick macht aus einer Wand eine offene Zelle und aus jeder anderen eine Wand, Ziehen malt jede überstrichene Zelle wie die erste. Mit ungespeicherten Änderungen fragen F4, Start, Öffnen und das Schließen des Fensters, ob gespeichert werden soll.</source>
        <translation>Edit mode on or off (also in the window&apos;s menu), only while no run is in progress and no look back is open: the picture shows laby.txt with its cell grid, as the next Start reads it. A click turns a wall into an open cell and any other cell into a wall; a drag paints every cell it crosses the way the first went. With unsaved changes, F4, Start, Open and closing the window ask whether to save them.</translation>
    </message>
    <message>
        <source>Strg+Z, Strg+Umschalt+Z, Strg+Y</source>
        <translation>Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Rückgängig, wiederholen</source>
        <translation>Undo, redo</translation>
    </message>
    <message>
        <source>Beim Bearbeiten: nimmt den letzten Strich (ein ganzes Ziehen, ein neues oder geöffnetes Labyrinth) zurück oder macht ihn wieder, bis zu dem Stand, mit dem das Bearbeiten begann.</source>
        <translation>While editing: takes back the last stroke (a whole drag, a new or opened maze) or makes it again, back to where editing began.</translation>
    </message>
    <message>
        <source>Strg+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Neues Labyrinth</source>
        <translation>New maze</translation>
    </message>
    <message>
        <source>Fragt nach Zeilen und Spalten (5 bis 99; gerade Zahlen werden ungerade), der Art (Irrgarten, Irrgarten mit Schleifen, Offenes Feld, Schlangengang), dem Startwert und dem Anteil der Schleifen und zeigt das neue Labyrinth zum Bearbeiten; gespeichert wird es erst mit Strg+S. Derselbe Startwert gibt dasselbe Labyrinth, wie labyrinth --generate.</source>
        <translation>Asks for rows and columns (5 to 99; even numbers are made odd), the kind (perfect maze, maze with loops, open field, winding corridor), the seed and the share of loops, and shows the new maze for editing; it is saved only by Ctrl+S. The same seed gives the same maze, as labyrinth --generate does.</translation>
    </message>
    <message>
        <source>Strg+O, Strg+S, Strg+Umschalt+S</source>
        <translation>Ctrl+O, Ctrl+S, Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Labyrinth öffnen, speichern, speichern unter</source>
        <translation>Open, save, save the maze as</translation>
    </message>
    <message>
        <source>Öffnen lädt eine Labyrinth-Datei, wie das Programm sie liest, zum Bearbeiten; Speichern schreibt nach laby.txt im Ordner des Programms, Speichern unter in eine andere Datei. Eine Datei hält danach das ganze alte oder das ganze neue Labyrinth, nie einen Teil; wurde laby.txt seit dem Lesen geändert, fragt Speichern vor dem Überschreiben.</source>
        <translation>Open loads a maze file, as the program reads it, for editing; Save writes laby.txt in the program&apos;s folder, Save as another file. A file then holds the whole old maze or the whole new one, never a part; if laby.txt was changed since it was read, Save asks before overwriting it.</translation>
    </message>
    <message>
        <source>Irrgarten</source>
        <translation>Perfect maze</translation>
    </message>
    <message>
        <source>Irrgarten mit Schleifen</source>
        <translation>Maze with loops</translation>
    </message>
    <message>
        <source>Offenes Feld</source>
        <translation>Open field</translation>
    </message>
    <message>
        <source>Schlangengang</source>
        <translation>Winding corridor</translation>
    </message>
    <message>
        <source>Labyrinth</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Labyrinthe (*.txt);;Alle Dateien (*)</source>
        <translation>Mazes (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Bearbeiten: laby.txt</source>
        <translation>Editing: laby.txt</translation>
    </message>
    <message>
        <source>Labyrinth &amp;bearbeiten	F4</source>
        <translation>&amp;Edit the maze	F4</translation>
    </message>
    <message>
        <source>N&amp;eues Labyrinth…	Strg+N</source>
        <translation>Ne&amp;w maze…	Ctrl+N</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…	Strg+O</source>
        <translation>&amp;Open…	Ctrl+O</translation>
    </message>
    <message>
        <source>Spei&amp;chern	Strg+S</source>
        <translation>Sa&amp;ve	Ctrl+S</translation>
    </message>
    <message>
        <source>Speichern &amp;unter…	Strg+Umschalt+S</source>
        <translation>Save as…	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Änderungen an laby.txt speichern?</source>
        <translation>Save the changes to laby.txt?</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Ein Irrgarten braucht ungerade Größen: eine gerade Zahl wird um eins kleiner.</source>
        <translation>A perfect maze needs odd sizes: an even number is made one smaller.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Schleifen (Anteil der Mauern)</source>
        <translation>Loops (share of the walls)</translation>
    </message>
    <message>
        <source>Startwert %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>Labyrinth öffnen</source>
        <translation>Open a maze</translation>
    </message>
    <message>
        <source>laby.txt wurde geändert, seit es gelesen wurde. Trotzdem überschreiben?</source>
        <translation>laby.txt was changed since it was read. Overwrite it anyway?</translation>
    </message>
    <message>
        <source>laby.txt lässt sich nicht speichern: %1</source>
        <translation>Cannot save laby.txt: %1</translation>
    </message>
    <message>
        <source>Labyrinth speichern unter</source>
        <translation>Save the maze as</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht speichern: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>(geändert)</source>
        <translation>(changed)</translation>
    </message>
    <message>
        <source>Was das Programm ausgibt; hier werden Start und Ziel eingetippt</source>
        <translation>What the program prints; the start and goal are typed here</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>Sackgasse</source>
        <translation>dead end</translation>
    </message>
    <message>
        <source>Weg nach rechts</source>
        <translation>path to the right</translation>
    </message>
    <message>
        <source>Weg nach links</source>
        <translation>path to the left</translation>
    </message>
    <message>
        <source>Weg nach oben</source>
        <translation>path upwards</translation>
    </message>
    <message>
        <source>Weg nach unten</source>
        <translation>path downwards</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>goal</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>open</translation>
    </message>
    <message>
        <source>aktuelle Position</source>
        <translation>current position</translation>
    </message>
    <message>
        <source>noch kein Labyrinth gelesen</source>
        <translation>no maze read yet</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2; Ziel Zeile %3, Spalte %4; Tiefe %5</source>
        <translation>row %1, column %2; goal row %3, column %4; depth %5</translation>
    </message>
    <message>
        <source>Start Zeile %1, Spalte %2; Ziel Zeile %3, Spalte %4</source>
        <translation>start row %1, column %2; goal row %3, column %4</translation>
    </message>
    <message>
        <source>%1 Zeilen, %2 Spalten</source>
        <translation>%1 rows, %2 columns</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Zeile des Starts im laufenden Aufruf</source>
        <translation>start row of the running call</translation>
    </message>
    <message>
        <source>Spalte des Starts im laufenden Aufruf</source>
        <translation>start column of the running call</translation>
    </message>
    <message>
        <source>Zeile des Ziels im laufenden Aufruf</source>
        <translation>goal row of the running call</translation>
    </message>
    <message>
        <source>Spalte des Ziels im laufenden Aufruf</source>
        <translation>goal column of the running call</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>0 hält nach jedem Schritt, 10 läuft ohne Pause</source>
        <translation>0 stops after every step, 10 runs without a pause</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Der Quelltext des Programms; markiert ist die Zeile, die gerade läuft</source>
        <translation>The program&apos;s source; the highlighted row is the one running now</translation>
    </message>
    <message>
        <source>Pfeiltasten, Leertaste, Eingabetaste</source>
        <translation>Arrow keys, Space, Enter</translation>
    </message>
    <message>
        <source>Über dem Bild: Zelle umschalten oder eintippen</source>
        <translation>Over the picture: toggle or type a cell</translation>
    </message>
    <message>
        <source>Während das Bild den Tastaturfokus hat: beim Bearbeiten (F4 gibt ihn ihm) bewegen die Pfeiltasten den Cursor, und die Leertaste schaltet seine Zelle um wie ein Klick; während der Lauf nach Start oder Ziel fragt, bewegen sie eine markierte Zelle, und die Eingabetaste tippt sie ein wie ein Klick.</source>
        <translation>While the picture has the keyboard focus: when editing (F4 gives it the focus) the arrow keys move the cursor and Space toggles its cell as a click does; while the run asks for the start or the goal, they move a marked cell and Enter types it as a click does.</translation>
    </message>
</context>
</TS>
