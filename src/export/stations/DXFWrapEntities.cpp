// The frame that turns bare 3DFACE entity text into a DXF text of one ENTITIES section.
#include <string>
#include <string_view>

#include "export/stations/DXF.h"
#include "platform/core/ErrorHandling.h"

namespace {

constexpr std::string_view kOpening = "0\nSECTION\n2\nENTITIES\n";
constexpr std::string_view kClosing = "0\nENDSEC\n0\nEOF\n";

}  // namespace

std::string DXF::Wrap3DFacesDXF_Final(const std::string& entities) const {
    return guarded(where::classMethod("DXF", "Wrap3DFacesDXF_Final"), [&] {
        std::string text;
        text.reserve(kOpening.size() + entities.size() + kClosing.size());
        text += kOpening;
        text += entities;
        text += kClosing;
        return text;
    });
}
