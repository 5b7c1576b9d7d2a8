#pragma once

#include "passes/file_system.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

#include <string>

namespace velmora {

// What a row of the needs-fix list will become: the name the rename pass would
// give the entry right now, suffix included, worked out only when asked. The
// work of one folder is kept for a moment, so hovering or a screen reader
// going down the list costs one listing, not one per row.
class NewNameHints {
public:
    explicit NewNameHints(FileSystem& file_system) : file_system_(file_system) {}

    // The folder whose entries the list shows; forgets what was worked out.
    void set_folder(std::u32string folder);
    void forget();

    // The hint for a row showing `shown` (a name through the display filter),
    // the `occurrence`-th row (from 0) that shows that text; empty when the
    // row is no entry or the entry needs no fix now.
    QString hint(const QString& shown, int occurrence);

private:
    void work_out();

    FileSystem& file_system_;
    std::u32string folder_;
    bool worked_out_ = false;
    QElapsedTimer age_;
    // Per shown name, in listing order, the hint of each entry showing it.
    QHash<QString, QList<QString>> hints_;
};

}  // namespace velmora
