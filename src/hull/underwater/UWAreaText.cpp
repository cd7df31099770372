// The text forms of one underwater record: the table dump's heading and line, and the
// class-description file.
#include <array>
#include <string>
#include <string_view>

#include "hull/underwater/UWArea.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "util/FileTools.h"

namespace {

Location at(std::string_view method) {
    return where::classMethod("UWArea", method);
}

// The Index heading has no column in PropertyLine; the other 18 follow PropertyLine's order, each
// point taking an X and a Y column.
constexpr std::array<std::string_view, 19> kHeadings = {"Index",
                                                        "positionMM",
                                                        "bottomType",
                                                        "arshArcAngle",
                                                        "arshStartAngle",
                                                        "exitAng",
                                                        "exitAngDeg",
                                                        "exitWaterSeamAng°",
                                                        "radius",
                                                        "localAngBottomRad(deg)",
                                                        "localAngSideRad(deg)",
                                                        "hasLegKeel",
                                                        "hasLegWater",
                                                        "pJK_X",
                                                        "pJK_Y",
                                                        "pJW_X",
                                                        "pJW_Y",
                                                        "pCircleCtrX",
                                                        "pCircleCtrY"};

// The two-decimal pattern of the dump's angle, radius and point columns.
std::string Fixed2(double value) {
    return formatNumber(value, "-#.00");
}

// The capitalised words that both the dump and the class-description file print for flags.
std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Both columns of a point, or the absence word in both.
void AppendPoint(std::string& line, const Point& point, std::string_view absentX,
                 std::string_view absentY) {
    // The tab before the X column belongs to the point, so the caller adds no separator before it.
    line += '\t';
    // Only X is tested: a point with a real Y but a no-point X prints the absence words.
    if (IsNoPoint(point)) {
        line += absentX;
        line += '\t';
        line += absentY;
        return;
    }
    line += Fixed2(point.X);
    line += '\t';
    line += Fixed2(point.Y);
}

// Full precision and comma-joined; a no-point prints its marker number here, since this form has
// no absence word.
std::string PointText(const Point& point) {
    return plainText(point.X) + "," + plainText(point.Y);
}

}  // namespace

// Builds the heading line afresh on each call; nothing in it depends on the record's values.
std::string UWArea::PropertyColumnName() const {
    return guarded(at("PropertyColumnName"), [&] {
        std::string line;
        // Tabs go only between headings, so the line ends without a trailing tab.
        for (std::size_t i = 0; i < kHeadings.size(); ++i) {
            if (i > 0) {
                line += '\t';
            }
            line += kHeadings[i];
        }
        return line + "\n";
    });
}

std::string UWArea::PropertyLine() const {
    return guarded(at("PropertyLine"), [&] {
        std::string line;
        // Capacity only; a longer line still grows as needed.
        line.reserve(160);
        // Starts at positionMM, the second dump column; the Index column is not written here.
        line += plainText(positionMM);
        line += '\t';
        line += plainText(bottomType);
        for (double value : {arshArcAngle, arshStartAngle}) {
            line += '\t';
            line += Fixed2(value);
        }
        line += '\t';
        // Radians with three decimals; the not-yet marker -1 comes out as about -57.30 in the
        // degrees column that follows.
        line += formatNumber(exitAng, "-#.000");
        // Angles become degrees through kRadiansToDegrees; the radius stays in millimetres.
        for (double value :
             {exitAng * UW::kRadiansToDegrees, exitWaterSeam * UW::kRadiansToDegrees, radius,
              localAngBottomRad * UW::kRadiansToDegrees, localAngSideRad * UW::kRadiansToDegrees}) {
            line += '\t';
            line += Fixed2(value);
        }
        line += '\t';
        line += TrueFalse(hasLegKeel);
        line += '\t';
        line += TrueFalse(hasLegWater);
        // Each point has its own pair of absence words, written in both of its columns.
        AppendPoint(line, pJK, "NoKeLeg", "NoKeLeg");
        AppendPoint(line, pJW, "NoWaLeg", "NoWaleg");
        AppendPoint(line, pCircleCtr, "NoArc", "NoArc");
        return line + "\n";
    });
}

void UWArea::Disk_Properties() const {
    guarded(at("Disk_Properties"), [&] {
        // One line of the description: name, value, type name and whether the type is a class.
        struct Field {
            std::string_view name;
            std::string value;
            std::string_view type;
            bool isClass;
        };
        // Declaration order; values use plainText at full precision, and isClass is true only for
        // the three Point fields.
        const Field fields[] = {
            {"positionMM", plainText(positionMM), "Int64", false},
            {"pCircleCtr", PointText(pCircleCtr), "Point", true},
            {"radius", plainText(radius), "Double", false},
            {"bottomType", plainText(bottomType), "Int64", false},
            {"hasLegKeel", TrueFalse(hasLegKeel), "Boolean", false},
            {"hasLegWater", TrueFalse(hasLegWater), "Boolean", false},
            {"pJW", PointText(pJW), "Point", true},
            {"pJK", PointText(pJK), "Point", true},
            {"arshArcAngle", plainText(arshArcAngle), "Double", false},
            {"arshStartAngle", plainText(arshStartAngle), "Double", false},
            {"exitAng", plainText(exitAng), "Double", false},
            {"exitWaterSeam", plainText(exitWaterSeam), "Double", false},
            {"localAngSideRad", plainText(localAngSideRad), "Double", false},
            {"localAngBottomRad", plainText(localAngBottomRad), "Double", false},
        };
        // The public methods, in the class's slot order, with their result types.
        constexpr std::pair<std::string_view, std::string_view> methods[] = {
            {"Constructor", "It is Nil"},
            {"PropertyLine", "String"},
            {"PropertyColumnName", "String"},
            {"WettedSurfaceCalculate", "Double"},
            {"PropertiesToEmptyValues", "It is Nil"},
            {"Disk_Properties", "It is Nil"},
        };
        std::string text;
        // Each field line holds four tab-separated entries and ends with True or False.
        for (const Field& field : fields) {
            text += field.name;
            text += '\t';
            text += field.value;
            text += '\t';
            text += field.type;
            text += '\t';
            text += TrueFalse(field.isClass);
            text += '\n';
        }
        // The method lines follow all the field lines, with two entries each.
        for (const auto& [name, result] : methods) {
            text += name;
            text += '\t';
            text += result;
            text += '\n';
        }
        // The whole description is assembled in memory and handed to FileTools in one call.
        FileTools::StringToFile(text, "ClassDescript", "Desktop", 4, ".txt");
    });
}
