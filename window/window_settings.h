#pragma once

#include "names/destination.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace velmora {

// What the window remembers between runs: the last folder opened, where
// the files are going, the window's size and place, and where the divider
// between the list and the log stands. Kept in the user's configuration folder
// ($XDG_CONFIG_HOME/velmora/velmora.conf). A file that is missing, broken,
// unreadable or not a file at all is the same as no settings: it never stops
// the window and shows no message.
class WindowSettings {
public:
    // Reads the settings file, if there is one to read.
    void load();
    // Writes it; a failure is silent.
    void save() const;

    // The file the settings live in.
    static QString file_path();

    std::string last_folder;  // exact bytes; empty when none
    DestinationChoice destination;
    std::u32string destination_folder;  // as the destination writes it; empty for the default
    QByteArray geometry;                // QWidget::saveGeometry
    QByteArray divider;                 // QSplitter::saveState
};

}  // namespace velmora
