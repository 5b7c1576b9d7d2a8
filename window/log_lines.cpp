#include "window/log_lines.h"

#include <algorithm>
#include <new>

namespace velmora {

namespace {

// Characters of room in one slice of text: large enough that a million
// lines take a few hundred slices, small enough that a new one is cheap.
constexpr qsizetype slice_room = qsizetype{1} << 16;

}  // namespace

void LogLines::append(QStringView line, LogTag tag) {
    if (line.size() > qsizetype{UINT32_MAX}) throw std::bad_alloc();
    if (slices_.empty() || slices_.back().size() + line.size() > slices_.back().capacity()) {
        QString slice;
        slice.reserve(std::max(slice_room, line.size()));
        slices_.push_back(std::move(slice));
    }
    QString& slice = slices_.back();
    const auto offset = static_cast<std::uint32_t>(slice.size());
    // Within the slice's room: the text already there stays where it is.
    slice.append(line);
    lines_.push_back(Line{end_position_, static_cast<std::uint32_t>(slices_.size() - 1), offset,
                          static_cast<std::uint32_t>(line.size()), tag});
    end_position_ += line.size() + 1;
    if (longest_ < 0 || line.size() > text(longest_).size()) longest_ = size() - 1;
}

void LogLines::clear() {
    // Swapped out, so the memory goes back at once.
    std::vector<QString>().swap(slices_);
    std::deque<Line>().swap(lines_);
    end_position_ = 0;
    longest_ = -1;
}

QStringView LogLines::text(qsizetype line) const {
    const Line& record = lines_[static_cast<std::size_t>(line)];
    return QStringView(slices_[record.slice]).sliced(record.offset, record.length);
}

qsizetype LogLines::start(qsizetype line) const {
    if (line >= size()) return end_position_;
    return lines_[static_cast<std::size_t>(line)].start;
}

qsizetype LogLines::line_at(qsizetype position) const {
    if (position >= end_position_) return size();
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), position,
        [](qsizetype wanted, const Line& record) { return wanted < record.start; });
    return std::max<qsizetype>(0, (after - lines_.begin()) - 1);
}

QString LogLines::text_between(qsizetype from, qsizetype to) const {
    from = std::clamp<qsizetype>(from, 0, end_position_);
    to = std::clamp<qsizetype>(to, from, end_position_);
    QString result;
    result.reserve(to - from);
    for (qsizetype line = line_at(from); line < size() && start(line) < to; ++line) {
        const qsizetype begin = start(line);
        const QStringView whole = text(line);
        const qsizetype first = std::max<qsizetype>(from - begin, 0);
        const qsizetype last = std::min<qsizetype>(to - begin, whole.size());
        if (first < last) result += whole.sliced(first, last - first);
        // The line feed after the line lies at begin + its length.
        if (to > begin + whole.size() && from <= begin + whole.size()) result += QLatin1Char('\n');
    }
    return result;
}

}  // namespace velmora
