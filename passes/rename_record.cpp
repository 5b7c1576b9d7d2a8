#include "passes/rename_record.h"

namespace velmora {

void RenameRecord::add(std::string_view old_name, std::string_view new_name, EntryIdentity entry) {
    renames_.push_back({names_.size(), old_name.size(), new_name.size(), entry});
    names_.append(old_name);
    names_.append(new_name);
}

void RenameRecord::remove_last() {
    names_.resize(renames_.back().begin);
    renames_.pop_back();
}

RenameRecord::Rename RenameRecord::at(std::size_t index) const {
    const Stored& stored = renames_.at(index);
    const std::string_view names = names_;
    return {names.substr(stored.begin, stored.old_size),
            names.substr(stored.begin + stored.old_size, stored.new_size), stored.entry};
}

}  // namespace velmora
