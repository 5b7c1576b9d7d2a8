#include "passes/rename_record.h"

namespace velmora {

void RenameRecord::add(std::string_view old_name, std::string_view new_name,
                       EntryIdentity entry) {
    renames_.push_back({names_.size(), entry});
    names_.append(old_name);
    names_.push_back('\0');
    names_.append(new_name);
    names_.push_back('\0');
}

void RenameRecord::remove_last() {
    names_.resize(renames_.back().begin);
    renames_.pop_back();
}

void RenameRecord::shrink_to_fit() {
    names_.shrink_to_fit();
    renames_.shrink_to_fit();
}

RenameRecord::Rename RenameRecord::at(std::size_t index) const {
    const Stored& stored = renames_.at(index);
    const std::string_view rest = std::string_view(names_).substr(stored.begin);
    const std::string_view old_name = rest.substr(0, rest.find('\0'));
    const std::string_view after = rest.substr(old_name.size() + 1);
    return {old_name, after.substr(0, after.find('\0')), stored.entry};
}

}  // namespace velmora
