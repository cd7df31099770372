/*
 * Passes the text unchanged to the services' message box, inside guarded under ShowData.
 */
#include "diagnostics/ShowData.h"

#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace ShowData {

void ShowString(const std::string& text) {
    guarded(where::moduleMethod("ShowData", "ShowString"), [&] { services().messageBox(text); });
}

}  // namespace ShowData
