/*
 * Resets parts of the canvas state: the raster picture, the vector drawings, the named-shape
 * dictionary or, in NilAll, nearly every member at once. ErasePictureReadyToDraw and
 * SizeAdjustPict both put a blank picture sized to the control in myPict, and only SizeAdjustPict
 * also points backdrop_ at it. After NilAll the layers, dictionaries and line under construction
 * are null, so the methods that deref them fail until they are set again. StartOver runs
 * OpeningEventCode between two system-log entries.
 */
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace {

constexpr Location at(std::string_view ownerLabel, std::string_view method) {
    return where::controlClassMethod(ownerLabel, "cnIsotropic", method);
}

}  // namespace

void cnIsotropic::ErasePictureReadyToDraw() {
    // backdrop_ still refers to the earlier picture after this call.
    guarded(at(where::kCustomControl, "ErasePictureReadyToDraw"),
            [&] { myPict = std::make_shared<Picture>(width(), height()); });
}

void cnIsotropic::SizeAdjustPict() {
    guarded(at(where::kCustomControl, "SizeAdjustPict"), [&] {
        myPict = std::make_shared<Picture>(width(), height());
        backdrop_ = myPict;
    });
}

void cnIsotropic::ClearAllVectorDrawings() {
    guarded(at(where::kCustomControlName, "ClearAllVectorDrawings"), [&] { replaceVectorState(); });
}

void cnIsotropic::ClearDictionaryObject2D() {
    guarded(at(where::kCustomControlName, "ClearDictionaryObject2D"),
            [&] { checked::deref(dObject2D).RemoveAll(); });
}

void cnIsotropic::NilAll() {
    guarded(at(where::kCustomControlName, "NilAll"), [&] {
        aBS.clear();
        aDM.clear();
        ao2D_Stack.clear();
        aOneLines.clear();
        apPoints.clear();
        arX = {0, 0};
        arY = {0, 0};
        backgroundColor = Colors::Black;
        D2A = nullptr;
        dGO2D_CurveShape = nullptr;
        dObject2D = nullptr;
        // Every layer pointer that layersInMakingOrder lists is cleared, however many it returns.
        for (Group2DPtr* layer : layersInMakingOrder()) {
            *layer = nullptr;
        }
        gpBezier = nullptr;
        indexDotM_Hit = 0;
        lineUnderConstruction = nullptr;
        // The backdrop keeps showing the picture it was given.
        myPict = nullptr;
        pixelToX = 0;
        pixelToY = 0;
        // The chained assignment sets all three members to 0.
        xMax = xMin = xMouseUp = 0;
        xToPixel = 0;
        xZeroPix = yMax = yMin = yMouseUp = 0;
        yToPixel = 0;
        yZeroPix = 0;
    });
}

void cnIsotropic::StartOver() {
    guarded(at(where::kCustomControlName, "StartOver"), [&] {
        services().systemLog("cnIsotropic:StartOver:Start");
        OpeningEventCode();
        services().systemLog("cnIsotropic:StartOver:End");
    });
}
