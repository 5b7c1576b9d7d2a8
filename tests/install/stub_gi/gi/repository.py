# GLib, GObject and Nautilus as far as the extension reaches them; what it
# starts is recorded in GLib.started instead of run.
import types


class _Object:
    def __init__(self, **properties):
        self.properties = properties
        self.handlers = {}

    def connect(self, signal, handler):
        self.handlers.setdefault(signal, []).append(handler)

    def emit(self, signal):
        for handler in self.handlers.get(signal, []):
            handler(self)


class _MenuProvider:
    pass


GObject = types.SimpleNamespace(GObject=_Object)
Nautilus = types.SimpleNamespace(MenuProvider=_MenuProvider, MenuItem=_Object)

GLib = types.SimpleNamespace(
    SpawnFlags=types.SimpleNamespace(SEARCH_PATH=1 << 2),
    language_names=["C"],
    started=[],
)
GLib.get_language_names = lambda: GLib.language_names


def _spawn_async(argv, flags=0):
    GLib.started.append((list(argv), flags))
    return (0, None, None, None)


GLib.spawn_async = _spawn_async
