/*
 * Formats millimetre lengths as invariant-locale centimetres and joins fields with tabs.
 */
#include "export/grid/GridText.h"

#include "platform/core/NumberFormat.h"

namespace GridText {

std::string Cm(double millimetres, std::string_view pattern) {
    return formatNumber(millimetres * 0.1, pattern, NumberLocale::Invariant);
}

// No tab comes before the first field, so {"a", "b"} gives "a", tab, "b", and an empty list gives
// an empty string.
std::string Fields(std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            line += kTab;
        }
        line += field;
        first = false;
    }
    return line;
}

void AddField(std::string& line, std::string_view field) {
    line += kTab;
    line += field;
}

}  // namespace GridText
