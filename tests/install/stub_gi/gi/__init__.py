# A stand-in for PyGObject with just what the Nautilus extension uses, so that
# its test runs without Nautilus, GTK or a display.
