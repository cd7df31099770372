/*
 * Builds a DotMobile's drawable oval and its two text dumps. Each method runs its body under
 * guarded with a location naming DotMobile and the method, so a failure is reported against that
 * method. The shape and the texts only read the record's fields and change none of them.
 */
#include "canvas/DotMobile.h"

#include "canvas/ColourDescription.h"
#include "canvas/PixelArithmetic.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/shapes/OvalShape.h"

namespace {

// The location for guarded's reports, made from the fixed class name and the method given.
constexpr Location at(std::string_view method) {
    return where::classMethod("DotMobile", method);
}

}  // namespace

std::shared_ptr<OvalShape> DotMobile::GetShape() const {
    return guarded(at("GetShape"), [&] {
        auto oval = std::make_shared<OvalShape>();
        oval->X = static_cast<double>(xPix);
        oval->Y = static_cast<double>(yPix);
        // Doubling through wrappingSum keeps a huge radius from overflowing a signed 64-bit sum; a
        // radius of 7 gives 14 for both width and height.
        const auto diameter = static_cast<double>(pixel::wrappingSum(radius, radius));
        oval->Width = diameter;
        oval->Height = diameter;
        oval->BorderOpacity = static_cast<double>(borderOpa);
        oval->BorderColor = borderCol;
        oval->BorderWidth = static_cast<double>(borderWid);
        oval->FillOpacity = static_cast<double>(fillOpa);
        oval->FillColor = fillCol;
        return oval;
    });
}

std::string DotMobile::rsXY_PixReal() const {
    return guarded(at("rsXY_PixReal"), [&] {
        return "PixXY\tRealXY\t" + plainText(xPix) + '\t' + plainText(yPix) + '\t' +
               plainText(xReal) + '\t' + plainText(yReal);
    });
}

std::string DotMobile::DebugProperties() const {
    return guarded(at("DebugProperties"), [&] {
        const std::string header =
            "borderCol:Color\tborderOpa:Integer\tborderWid:Integer\tfillCol:Color\t"
            "fillOpa:Integer\tradius:Integer\txPix:Integer\txReal:Double\tyPix:Integer\t"
            "yReal:Double";
        // The values follow the header's labels one for one, so a field added to one line needs
        // its counterpart in the other.
        const std::string values = colourDescription(borderCol) + '\t' + plainText(borderOpa) +
                                   '\t' + plainText(borderWid) + '\t' + colourDescription(fillCol) +
                                   '\t' + plainText(fillOpa) + '\t' + plainText(radius) + '\t' +
                                   plainText(xPix) + '\t' + plainText(xReal) + '\t' +
                                   plainText(yPix) + '\t' + plainText(yReal);
        return header + '\n' + values;
    });
}
