/*
 * Checks only the prefix to tell whether text begins like a design file, in compact or four-space
 * indented form, without parsing the rest.
 */
#include "design/CM.h"

#include "platform/core/ErrorHandling.h"

namespace CM {

bool IsJSON_Design(std::string_view text) {
    return guarded(
        where::moduleMethod("CM", "IsJSON_Design"),
        [&] {
            constexpr std::string_view indented = "{\n    \"Name\":";
            constexpr std::string_view compact = "{\"Name\":";
            return text.starts_with(indented) || text.starts_with(compact);
        },
        false);
}

}  // namespace CM
