#include "diagnostics/ShowData.h"

#include "platform/ErrorHandling.h"
#include "platform/Services.h"

namespace ShowData {

void ShowString(const std::string& text) {
    guarded(where::moduleMethod("ShowData", "ShowString"), [&] { services().messageBox(text); });
}

}  // namespace ShowData
