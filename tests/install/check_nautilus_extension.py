"""Loads the installed Nautilus extension against a stand-in PyGObject (on
PYTHONPATH) and checks the menu entry it offers and the command it starts.
Usage: check_nautilus_extension.py EXTENSION_FILE SENDTO_ENTRY"""
import configparser
import importlib.util
import sys
import unittest

from gi.repository import GLib


def load(path):
    found = importlib.util.spec_from_file_location("velmora_menu", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class Location:
    def __init__(self, path):
        self.path = path

    def get_path(self):
        return self.path


class FileInfo:
    def __init__(self, path):
        self.location = Location(path)

    def get_location(self):
        return self.location


class MenuEntry(unittest.TestCase):
    def setUp(self):
        GLib.started.clear()
        GLib.language_names = ["C"]
        self.menu = extension.VelmoraMenu()

    def test_starts_the_program_with_every_selected_path(self):
        paths = ["/home/u/a b.txt", "/home/u/sub:dir", "/home/u/-odd", "/home/u/q\"'$x"]
        items = self.menu.get_file_items([FileInfo(p) for p in paths])
        self.assertEqual(len(items), 1)
        self.assertEqual(items[0].properties["label"], "Clean names for Windows…")
        self.assertEqual(items[0].properties["icon"], "org.velmora.Velmora")
        self.assertEqual(GLib.started, [])
        items[0].emit("activate")
        self.assertEqual(GLib.started, [(["velmora"] + paths, GLib.SpawnFlags.SEARCH_PATH)])

    def test_takes_the_window_first_as_nautilus_before_43_gives_it(self):
        items = self.menu.get_file_items(object(), [FileInfo("/srv/folder")])
        items[0].emit("activate")
        self.assertEqual(GLib.started[0][0], ["velmora", "/srv/folder"])

    def test_offers_nothing_for_a_location_without_a_local_path(self):
        files = [FileInfo("/home/u/a"), FileInfo(None)]
        self.assertEqual(self.menu.get_file_items(files), [])
        self.assertEqual(self.menu.get_file_items([]), [])

    def test_names_the_entry_as_the_other_menus_do(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(sendto_entry, encoding="utf-8")
        names = dict(entry["Desktop Entry"])
        self.assertEqual(names.pop("Name"), extension.LABEL)
        languages = {k[5:-1]: v for k, v in names.items() if k.startswith("Name[")}
        self.assertEqual(languages, extension.LABELS)

    def test_speaks_the_users_language(self):
        GLib.language_names = ["de_DE.UTF-8", "de_DE", "de", "C"]
        items = self.menu.get_file_items([FileInfo("/tmp")])
        self.assertEqual(items[0].properties["label"], "Namen für Windows bereinigen…")


if __name__ == "__main__":
    extension = load(sys.argv.pop(1))
    sendto_entry = sys.argv.pop(1)
    unittest.main()
