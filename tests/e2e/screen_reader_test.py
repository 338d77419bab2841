"""The main window through AT-SPI, as a screen reader reads it: run by
screen_reader_test.sh inside a private session bus on a private display.
The program gets a terminal of its own as its console, and the bridge on.
Prints one line per check; exits 1 on the first that fails."""

import fcntl
import os
import pty
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

CORRIDOR = "#####\n#   #\n#####\n"


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message)


class Program:
    """The built program in a folder with the corridor, its console a terminal."""

    def __init__(self, path):
        self.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(self.folder.name, "laby.txt"), "w") as maze:
            maze.write(CORRIDOR)
        self.master, slave = pty.openpty()
        fcntl.fcntl(self.master, fcntl.F_SETFL, os.O_NONBLOCK)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANGUAGE="de",
                   XDG_CONFIG_HOME=self.folder.name)
        # Its standard error to a file: a pipe nobody reads until the end
        # could fill and stop the program.
        self.errors = open(os.path.join(self.folder.name, "stderr.txt"), "w+b")
        self.process = subprocess.Popen([path], cwd=self.folder.name, stdin=slave, stdout=slave,
                                        stderr=self.errors, env=env)
        os.close(slave)
        self.console = b""
        self.events = []

    def serve(self, seconds, until=lambda: False):
        """Hands the events on and reads the console until the condition holds."""
        context = GLib.MainContext.default()
        deadline = time.time() + seconds
        while time.time() < deadline:
            while context.iteration(False):
                pass
            try:
                self.console += os.read(self.master, 4096)
            except (BlockingIOError, OSError):
                pass
            if until():
                return True
            time.sleep(0.005)
        return until()

    def type(self, line):
        os.write(self.master, line.encode())


def find_application(program):
    for _ in range(200):
        for application in pyatspi.Registry.getDesktop(0):
            if application and application.name == "labyrinth" and application.childCount > 0:
                return application
        program.serve(0.1)
    fail("the program never showed on the accessibility bus")


def child(window, role, name):
    for control in window:
        if control and control.getRoleName() == role and control.name == name:
            return control
    fail("no %s named %r" % (role, name))


def value(control):
    return control.queryValue().currentValue


def enabled(control):
    return control.getState().contains(pyatspi.STATE_ENABLED)


def main():
    program = Program(sys.argv[1])

    def heard(event):
        try:
            source = (event.source.getRoleName(), event.source.name)
        except Exception:
            source = ("", "")
        program.events.append((event.type, source))

    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-value", "object:property-change:accessible-name",
        "object:property-change:accessible-description", "object:selection-changed",
        "object:state-changed:selected", "object:model-changed", "object:children-changed")

    window = find_application(program)[0]
    check(window.name == "Labyrinth (Kap. 7.6.2)", "the window is named by its title")

    # Names, roles, descriptions, values.
    fields = {}
    for name, about in (("start_z", "Zeile des Starts im laufenden Aufruf"),
                        ("start_s", "Spalte des Starts im laufenden Aufruf"),
                        ("ziel_z", "Zeile des Ziels im laufenden Aufruf"),
                        ("ziel_s", "Spalte des Ziels im laufenden Aufruf")):
        field = child(window, "text", name)
        check(field.description == about, "the field %s is described: %s" % (name, about))
        check(value(field) == 0 and field.getState().contains(pyatspi.STATE_READ_ONLY),
              "the field %s is read-only with the value 0" % name)
        labels = [relation.getTarget(0).name for relation in field.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labels == [name], "the field %s is labelled by its label" % name)
        fields[name] = field
    speed = child(window, "slider", "Geschwindigkeit")
    check(speed.queryValue().maximumValue == 10, "the speed slider goes from 0 to 10")
    start = child(window, "push button", "Start")
    step = child(window, "push button", "Step")
    check(start.description.startswith("Lauf starten: F5"), "Start is described by its tooltip")
    check(step.description.startswith("Nächster Schritt"), "Step is described by its tooltip")
    listing = child(window, "tree", "Programm")
    check(listing.childCount >= 105, "the listing holds the program's rows")
    maze = child(window, "table", "Labyrinth")
    check(maze.description == "noch kein Labyrinth gelesen", "the maze says it has no maze yet")

    position = child(window, "slider", "Schritt")

    # At full speed nothing is told until the run waits: here, for its start.
    speed.queryValue().currentValue = 10
    start.queryAction().doAction(0)
    prompt = ("object:state-changed:selected", ("table cell", '    scanf( "%d %d", &start_z, &start_s);'))
    check(program.serve(10, lambda: prompt in program.events), "the row the run waits at is told as selected")
    rows_told = {e[1][1] for e in program.events if e[0] == "object:state-changed:selected"}
    check(len(rows_told) == 1, "at full speed no row before it was told: %s" % sorted(rows_told))

    # The rest at speed 0, stepped: told at every trace point.
    speed.queryValue().currentValue = 0
    typed = []

    def asked():
        """The coordinates the console asks for now, if not typed yet."""
        for prompt, line in ((b"Start (Zeile", "1 1\n"), (b"Ziel (Zeile", "1 3\n")):
            if prompt in program.console and line not in typed:
                return line
        return None

    for _ in range(300):
        if not program.serve(10, lambda: enabled(step) or asked()):
            fail("the run did not pause")
        if asked():
            typed.append(asked())
            program.type(typed[-1])
            continue
        if value(fields["start_s"]) == 2:
            break
        # The position bar's value is the step: it moves on with each.
        before = value(position)
        step.queryAction().doAction(0)
        program.serve(10, lambda: value(position) != before or asked())
    table = maze.queryTable()
    check((table.nRows, table.nColumns) == (3, 5), "the maze is a table of 3 x 5 cells")
    names = [table.getAccessibleAt(1, s).name for s in range(5)]
    check(names == ["Wand", "Start", "aktuelle Position", "Ziel", "Wand"], "its cells say what they show: %s" % names)
    check(maze.description == "Zeile 1, Spalte 2; Ziel Zeile 1, Spalte 3; Tiefe 2",
          "the maze is described by the search's place: " + maze.description)
    told = program.events
    value_told = [e for e in told if e == ("object:property-change:accessible-value", ("text", "start_s"))]
    check(len(value_told) >= 2, "start_s told its values (%d times)" % len(value_told))
    check(any(e[0] == "object:property-change:accessible-description" and e[1] == ("table", "Labyrinth")
              for e in told), "the maze told its changes")
    check(any(e[0] in ("object:state-changed:selected", "object:selection-changed") and e[1][1] == "Programm"
              or e[0] == "object:state-changed:selected" and e[1][0] in ("table cell", "list item")
              for e in told), "the listing told its selected row")
    states = [listing.getChildAtIndex(i) for i in range(listing.childCount)]
    selected = [c.name for c in states if c and c.getState().contains(pyatspi.STATE_SELECTED)]
    check(len(selected) == 1, "one row of the listing is selected: %s" % selected)

    # The rest at full speed: nothing is told until the run ends.
    program.events = []
    speed.queryValue().currentValue = 10
    step.queryAction().doAction(0)
    if not program.serve(30, lambda: enabled(start)):
        fail("the run did not end")
    program.serve(1)
    for name, field in fields.items():
        count = program.events.count(("object:property-change:accessible-value", ("text", name)))
        check(count <= 1, "at full speed %s told its value once at most (%d)" % (name, count))
    description_told = [e for e in program.events if e[1] == ("table", "Labyrinth")]
    check(len(description_told) <= 2, "at full speed the maze told its end once (%d)" % len(description_told))
    check(value(fields["start_s"]) == 0, "the fields read 0 after the run")

    # Closing with the bridge on ends the program promptly and cleanly.
    window_id = subprocess.run(["xdotool", "search", "--name", "^Labyrinth \\(Kap"], capture_output=True,
                               text=True).stdout.split()
    check(bool(window_id), "the window is on the display")
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id[0]], check=False)

    # A look back: its note is told as a name, the position bar as the first step.
    program.events = []
    subprocess.run(["xdotool", "key", "Home"], check=False)
    noted = lambda: any(e[0] == "object:property-change:accessible-name" and e[1][1].startswith("Rückblick: Schritt 1 ")
                        for e in program.events)
    check(program.serve(10, noted), "the look back's note is told")
    check(position.description.startswith("Schritt 1 von "), "the position bar says: " + position.description)
    subprocess.run(["xdotool", "key", "End", "Next"], check=False)  # back to the window after the run
    program.serve(10, lambda: position.description.startswith("Ende"))
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    try:
        code = program.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        program.process.kill()
        fail("the program did not end after its window closed")
    program.errors.seek(0)
    errors = program.errors.read().decode(errors="replace")
    check(code == 0, "the program ended with 0 (%d)%s" % (code, (": " + errors) if code else ""))
    print("1 passed, 0 failed")


main()
