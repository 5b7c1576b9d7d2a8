// Writes names/upcase_tables.inc on standard output, from fresh images:
//   make_upcase_tables > names/upcase_tables.inc
#include "tests/names/upcase_images.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void print_pairs(const char* name, const std::vector<char16_t>& table) {
    std::printf("constexpr UpcasePair %s[] = {\n", name);
    int in_line = 0;
    for (std::size_t unit = 0; unit < table.size(); ++unit) {
        if (table[unit] == unit) continue;
        std::printf("%s{0x%04zX, 0x%04X},", in_line == 0 ? "    " : " ", unit,
                    static_cast<unsigned>(table[unit]));
        if (++in_line == 5) {
            std::printf("\n");
            in_line = 0;
        }
    }
    std::printf("%s};\n", in_line == 0 ? "" : "\n");
}

}  // namespace

int main() {
    char scratch[] = "/tmp/velmora-upcase-XXXXXX";
    if (::mkdtemp(scratch) == nullptr) return 1;
    const velmora::testing::ReadUpcase ntfs = velmora::testing::upcase_from_mkntfs(scratch);
    const velmora::testing::ReadUpcase exfat = velmora::testing::upcase_from_mkfs_exfat(scratch);
    std::filesystem::remove_all(scratch);
    for (const auto* read : {&ntfs, &exfat}) {
        if (read->table.empty()) {
            std::fprintf(stderr, "make_upcase_tables: %s\n", read->why_not.c_str());
            return 1;
        }
    }
    std::printf(
        "// Generated data: do not edit. Made by tests/names/make_upcase_tables\n"
        "// (make_upcase_tables > names/upcase_tables.inc), which formats a fresh\n"
        "// NTFS image with mkntfs and reads its $UpCase with ntfscat (ntfs-3g\n"
        "// 2022.10.3), and a fresh exFAT image with mkfs.exfat (exfatprogs 1.2.0)\n"
        "// and reads its up-case table. Each pair is a UTF-16 unit and its upper\n"
        "// case, for every unit that is not its own; upcase_table_test checks them\n"
        "// against fresh images.\n\n");
    print_pairs("ntfs_upcase_pairs", ntfs.table);
    std::printf("\n");
    print_pairs("exfat_upcase_pairs", exfat.table);
    return 0;
}
