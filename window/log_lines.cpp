#include "window/log_lines.h"

#include <QStringEncoder>

#include <algorithm>
#include <new>

namespace velmora {

namespace {

// Room of one slice of text, in bytes or in UTF-16 code units: large enough
// that a million lines take a few hundred slices, small enough that a new one
// is cheap.
constexpr qsizetype slice_room = qsizetype{1} << 16;

// The slice at the end of `slices`, or a new one when the last has no room
// left for `needed` more: what is already in a slice never moves.
template <typename Slice>
Slice& slice_with_room(std::vector<Slice>& slices, qsizetype needed) {
    if (slices.empty() || slices.back().size() + needed > slices.back().capacity()) {
        Slice slice;
        slice.reserve(std::max(slice_room, needed));
        slices.push_back(std::move(slice));
    }
    return slices.back();
}

}  // namespace

void LogLines::append(QStringView line, LogTag tag) {
    // A UTF-8 line takes up to three bytes per code unit.
    if (line.size() > qsizetype{UINT32_MAX} / 3) throw std::bad_alloc();
    Line record{end_position_, 0, 0, 0, tag, line.isValidUtf16()};
    if (record.utf8) {
        append_utf8(line, record);
    } else {
        append_utf16(line, record);
    }
    lines_.push_back(record);
    end_position_ += line.size() + 1;
    if (longest_ < 0 || line.size() > length(longest_)) longest_ = size() - 1;
}

void LogLines::append(QStringView line, LogTag tag, NameRuns runs) {
    append(line, tag);
    if (!runs.empty()) name_runs_.emplace_back(size() - 1, std::move(runs));
}

const NameRuns* LogLines::name_runs(qsizetype line) const {
    const auto found = std::lower_bound(name_runs_.begin(), name_runs_.end(), line,
                                        [](const std::pair<qsizetype, NameRuns>& runs,
                                           qsizetype wanted) { return runs.first < wanted; });
    return found != name_runs_.end() && found->first == line ? &found->second : nullptr;
}

void LogLines::append_utf8(QStringView line, Line& record) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype room = encoder.requiredSpace(line.size());
    QByteArray& slice = slice_with_room(utf8_slices_, room);
    const qsizetype offset = slice.size();
    // Within the slice's room: the text already there stays where it is.
    slice.resize(offset + room);
    char* const begin = slice.data() + offset;
    const char* const end = encoder.appendToBuffer(begin, line);
    slice.resize(offset + (end - begin));
    record.slice = static_cast<std::uint32_t>(utf8_slices_.size() - 1);
    record.offset = static_cast<std::uint32_t>(offset);
    record.stored = static_cast<std::uint32_t>(end - begin);
}

void LogLines::append_utf16(QStringView line, Line& record) {
    QString& slice = slice_with_room(utf16_slices_, line.size());
    record.slice = static_cast<std::uint32_t>(utf16_slices_.size() - 1);
    record.offset = static_cast<std::uint32_t>(slice.size());
    record.stored = static_cast<std::uint32_t>(line.size());
    slice.append(line);
}

void LogLines::clear() {
    // Swapped out, so the memory goes back at once.
    std::vector<QByteArray>().swap(utf8_slices_);
    std::vector<QString>().swap(utf16_slices_);
    std::deque<Line>().swap(lines_);
    std::vector<std::pair<qsizetype, NameRuns>>().swap(name_runs_);
    end_position_ = 0;
    longest_ = -1;
}

QString LogLines::text(qsizetype line) const {
    const Line& record = lines_[static_cast<std::size_t>(line)];
    if (record.utf8) {
        return QString::fromUtf8(utf8_slices_[record.slice].constData() + record.offset,
                                 record.stored);
    }
    return QStringView(utf16_slices_[record.slice]).sliced(record.offset, record.stored).toString();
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
        const QString whole = text(line);
        const qsizetype first = std::max<qsizetype>(from - begin, 0);
        const qsizetype last = std::min<qsizetype>(to - begin, whole.size());
        if (first < last) result += whole.sliced(first, last - first);
        // The line feed after the line lies at begin + its length.
        if (to > begin + whole.size() && from <= begin + whole.size()) result += QLatin1Char('\n');
    }
    return result;
}

}  // namespace velmora
