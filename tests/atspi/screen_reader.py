#!/usr/bin/env python3
"""Reads the calendar of qvatspi-calendar as a screen reader does, through AT-SPI with pyatspi.

Run inside scripts/with_atspi.sh (its own session and accessibility buses) on an X server of
its own, with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: finds the application on the desktop, the
"Calendar" group, its month buttons and month tables, reads a day's name, description and states,
hears the focus move (by the program and by real keys from xdotool) and days being selected, and
selects a day through the cell's action.
Every wait is bounded; the program is stopped whatever happens.

usage: screen_reader.py PATH-TO-qvatspi-calendar
"""

import os
import select
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "qvatspi-calendar"
WAIT = 10.0  # seconds for anything to happen


class Failure(Exception):
    pass


def pump(until, seconds=WAIT):
    """Runs the GLib loop that delivers AT-SPI events until until() holds or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        result = until()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.02)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def states(node):
    node.clearCache()  # states change under the reader's feet
    return node.getState()


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Program:
    """The calendar program, told what to do on its standard input."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.lines = []

    def wait_for_line(self, prefix):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.1)
            if ready:
                line = self.process.stdout.readline()
                if not line:
                    raise Failure("the program ended: exit code %s" % self.process.poll())
                self.lines.append(line.strip())
                if line.startswith(prefix):
                    return line.strip()
        raise Failure("the program never printed %r; it printed %r" % (prefix, self.lines))

    def tell(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            try:
                self.tell("quit")
                self.process.wait(timeout=5)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


class Events:
    """The events the reader has heard: (type, source name, detail1)."""

    # The tables' SelectionWithin would be object:selection-changed, which Qt 6.4's bridge does
    # not send; the cells' SelectionAdd and SelectionRemove come as their selected state.
    TYPES = ("object:state-changed:focused", "object:state-changed:selected")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *self.TYPES)

    def hear(self, event):
        try:
            name = event.source.name
        except Exception:  # the source may be gone already
            name = None
        self.heard.append((event.type, name, event.detail1))

    def wait_for(self, kind, name, detail=1):
        if not pump(lambda: (kind, name, detail) in self.heard):
            raise Failure("no %s event from %r; heard %r" % (kind, name, self.heard[-20:]))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.hear, *self.TYPES)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    found = pump(lambda: next((a for a in children(desktop) if a and a.name == APPLICATION), None))
    expect(found, "%s is not on the desktop: %r" % (APPLICATION, [a.name for a in children(desktop) if a]))
    return found


def find(node, test, depth=6):
    if test(node):
        return node
    if depth == 0:
        return None
    for child in children(node):
        hit = child and find(child, test, depth - 1)
        if hit:
            return hit
    return None


def read_tree(application):
    group = find(application, lambda n: n.name == "Calendar" and n.childCount >= 4)
    expect(group, "no Calendar group under the application")
    parts = [(c.getRoleName(), c.name) for c in children(group)]
    expect(parts == [("push button", "Previous month"), ("push button", "Next month"),
                     ("table", "December 2026"), ("table", "January 2027")],
           "the group's children are %r" % parts)
    return group, children(group)[2]


def read_table(december):
    table = december.queryTable()
    expect((table.nRows, table.nColumns) == (6, 7), "a table of %dx%d" % (table.nRows, table.nColumns))
    expect(table.getColumnDescription(0) == "Sunday", "column 0 is %r" % table.getColumnDescription(0))
    today = table.getAccessibleAt(1, 6)
    expect(today.name == "Saturday, December 12, 2026", "cell (1, 6) is %r" % today.name)
    expect(today.getRoleName() == "table cell", "a cell's role is %r" % today.getRoleName())
    expect(today.description == "Today", "today's description is %r" % today.description)
    now = states(today)
    for state in (pyatspi.STATE_SELECTABLE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED):
        expect(now.contains(state), "today's cell is not %s" % pyatspi.stateToString(state))
    expect(not now.contains(pyatspi.STATE_SELECTED), "today's cell is selected")
    return table


def main(path):
    events = Events()
    program = Program(path)
    try:
        program.wait_for_line("ready")
        application = find_application()
        group, december = read_tree(application)
        table = read_table(december)
        pump(lambda: False, 0.3)  # the application learns which events the reader listens to

        program.tell("focus 2026-12-20")
        events.wait_for("object:state-changed:focused", "Sunday, December 20, 2026")
        expect(states(table.getAccessibleAt(3, 0)).contains(pyatspi.STATE_FOCUSED),
               "the new focus day's cell is not focused")
        # A real key through the X server moves the focus day on, and Space selects it.
        subprocess.run(["xdotool", "key", "Right"], check=True, timeout=WAIT)
        events.wait_for("object:state-changed:focused", "Monday, December 21, 2026")
        subprocess.run(["xdotool", "key", "space"], check=True, timeout=WAIT)
        program.wait_for_line("selected 2026-12-21")
        events.wait_for("object:state-changed:selected", "Monday, December 21, 2026")

        program.tell("select 2026-12-17")
        program.wait_for_line("selected 2026-12-17")
        events.wait_for("object:state-changed:selected", "Thursday, December 17, 2026")
        expect(states(table.getAccessibleAt(2, 4)).contains(pyatspi.STATE_SELECTED),
               "17 December is not selected")

        christmas_eve = table.getAccessibleAt(3, 4)
        action = christmas_eve.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        expect(names, "24 December offers no action")
        action.doAction(0)
        program.wait_for_line("selected 2026-12-24")
        events.wait_for("object:state-changed:selected", "Thursday, December 24, 2026")
        events.wait_for("object:state-changed:selected", "Thursday, December 17, 2026", 0)
        expect(pump(lambda: states(christmas_eve).contains(pyatspi.STATE_SELECTED)),
               "24 December is not selected after its action %r" % names[0])
        expect(not states(table.getAccessibleAt(2, 4)).contains(pyatspi.STATE_SELECTED),
               "17 December is still selected")
        # The next month button pages; the tables are read anew, their cells for the new days.
        next_month = children(group)[1]
        next_month.queryAction().doAction(0)
        first = children(group)[2]
        expect(pump(lambda: first.clearCache() or first.name == "January 2027"),
               "after Next month the first table is %r" % first.name)
        new_year = first.queryTable().getAccessibleAt(0, 5)
        expect(new_year.name == "Friday, January 1, 2027", "cell (0, 5) is now %r" % new_year.name)
        print("The screen reader read the calendar: %d events heard" % len(events.heard))
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    finally:
        events.close()
        program.stop()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
