# Nautilus's menu entry «Clean names for Windows…» for the selected files and
# folders, through nautilus-python: it starts `velmora PATH…` with their paths.
from gi.repository import GLib, GObject, Nautilus

LABELS = {
    "de": "Namen für Windows bereinigen…",
    "es": "Limpiar los nombres para Windows…",
    "fr": "Nettoyer les noms pour Windows…",
    "it": "Pulisci i nomi per Windows…",
    "ja": "Windows 向けに名前を整える…",
    "pl": "Uporządkuj nazwy dla Windows…",
    "pt_BR": "Limpar os nomes para o Windows…",
    "ru": "Очистить имена для Windows…",
    "zh_CN": "为 Windows 清理名称…",
}
LABEL = "Clean names for Windows…"


def label():
    """The label in the first of the user's languages that has one."""
    for language in GLib.get_language_names():
        if language in LABELS:
            return LABELS[language]
    return LABEL


def command_line(files):
    """`velmora PATH…` for the selection, or None when an entry has no local
    path (a remote or virtual location), which the program cannot open."""
    paths = [file.get_location().get_path() for file in files]
    if not paths or None in paths:
        return None
    return ["velmora"] + paths


class VelmoraMenu(GObject.GObject, Nautilus.MenuProvider):
    # Nautilus 43 and later pass the files alone; earlier ones the window first.
    def get_file_items(self, *arguments):
        argv = command_line(arguments[-1])
        if argv is None:
            return []
        item = Nautilus.MenuItem(
            name="VelmoraMenu::CleanNames", label=label(), icon="org.velmora.Velmora"
        )
        item.connect("activate", lambda _item: start(argv))
        return [item]


def start(argv):
    # GLib reaps the child itself, so no zombie is left in Nautilus.
    GLib.spawn_async(argv, flags=GLib.SpawnFlags.SEARCH_PATH)
