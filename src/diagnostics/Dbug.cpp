/*
 * Keeps two process-wide texts in memory, a data list of stamped, tab-separated entries and a
 * digest of timed notes, which grow only by appending until ClearData empties the list or Reset
 * empties both. Each DataAdd overload checks for a blank label first, then turns the value into
 * text: basicText for simple kinds, then colour, point or object. appendEntry then adds the time
 * stamp and line end. DigestTwoValues joins its parts, trims them and hands the result to
 * DigestAdd. The appending entry points and ToStringBasicTypes run inside guarded with their
 * module and method names. Reset is registered with ModuleState at static initialisation.
 */
#include "diagnostics/Dbug.h"

#include <QString>
#include <optional>

#include "diagnostics/ColorTools.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"

namespace {

// The data list and the digest: the module's whole state.
struct DbugState {
    std::string data;
    std::string digest;
};
// The one file-local instance; Reset replaces it whole.
DbugState state;

constexpr const char* kLineEnd = "\n";

// Only these three spellings count: "endofline" matches through the case-insensitive QString
// compare, but two blanks do not.
bool isBlankEntryLabel(const std::string& label) {
    return label.empty() || label == " " ||
           QString::fromStdString(label).compare("EndOfLine", Qt::CaseInsensitive) == 0;
}

// Tabs put X and Y in their own columns after the entry's label.
std::string pointText(const Point& p) {
    return "Point: x|y\t" + plainText(p.X) + "\t" + plainText(p.Y);
}

// A colour's description, then " § " and the name of the nearest colour of the full table.
std::string colourText(const Color& c) {
    return ColorTools::GetNameRGB_DescString(c, ColorTools::ColorCollection::AppleSimple) +
           " \u00a7 " + ColorTools::NameCloseK_Color(c, 0);
}

// The text of the kinds both the data list and ToStringBasicTypes write; nothing for the others.
std::optional<std::string> basicText(const Value& value) {
    // Int32 and Int64 both go through toInt64, so both print as the same integer text.
    switch (value.kind()) {
        case Value::Kind::Nil:
            return "Nil";
        case Value::Kind::Int32:
        case Value::Kind::Int64:
            return plainText(value.toInt64());
        case Value::Kind::Double:
            return plainText(value.toDouble());
        case Value::Kind::Text:
            return value.toString();
        case Value::Kind::Boolean:
            return value.toBool() ? "True" : "False";
        default:
            return std::nullopt;
    }
}

// Tries the simple kinds first. For any kind it cannot name, it shows a message and returns an
// empty text, so the caller still appends an entry with an empty value.
std::string valueText(const std::string& label, const Value& value) {
    if (std::optional<std::string> text = basicText(value)) {
        return *text;
    }
    switch (value.kind()) {
        case Value::Kind::Colour:
            return colourText(value.toColor());
        case Value::Kind::Point2D:
            return pointText(value.toPoint());
        case Value::Kind::Object:
            return "Some Object that Dbug.DataAdd cannot handle";
        default:
            break;
    }
    // The message names the label and the kind's TypeNumber, so the failing call can be found.
    services().messageBox("Unexpected result: Dbug.DataAdd " + label + " was of type " +
                          plainText(Dbug::TypeNumber(value)));
    return {};
}

void appendEntry(const std::string& label, const std::string& text) {
    // Built whole first, so a failure leaves the list as it was.
    std::string entry = RtrnDateString::AlphaDateTime(15);
    entry += '\t';
    entry += label;
    entry += '\t';
    entry += text;
    entry += kLineEnd;
    state.data += entry;
}

// Strips only space characters, not tabs; an all-blank text gives an empty one. For "  a b ",
// first is 2 and last is 4, so substr(2, 3) gives "a b".
std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

namespace Dbug {

namespace {
// Runs at static initialisation, so every module-state reset also clears both texts.
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

// Point2D and Object share 9, and a kind outside the switch also falls through to 9.
int64_t TypeNumber(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Nil:
            return 0;
        case Value::Kind::Int32:
            return 2;
        case Value::Kind::Int64:
            return 3;
        case Value::Kind::Double:
            return 5;
        case Value::Kind::Text:
            return 8;
        case Value::Kind::Point2D:
        case Value::Kind::Object:
            return 9;
        case Value::Kind::Boolean:
            return 11;
        case Value::Kind::Colour:
            return 16;
    }
    return 9;
}

void DataAdd(const std::string& label, const Value& value) {
    guarded(where::moduleMethod("Dbug", "DataAdd"), [&] {
        // A blank label adds only a line end: no stamp, and the value is ignored.
        if (isBlankEntryLabel(label)) {
            state.data += kLineEnd;
            return;
        }
        appendEntry(label, valueText(label, value));
    });
}

void DataAdd(const std::string& label) {
    // Passes a default-constructed Value to the two-argument overload.
    DataAdd(label, Value());
}

void DataAdd(const std::string& label, const Pair& pair) {
    guarded(where::moduleMethod("Dbug", "DataAdd"), [&] {
        if (isBlankEntryLabel(label)) {
            state.data += kLineEnd;
            return;
        }
        // Each side goes through ToStringBasicTypes, so a colour or point side shows a message and
        // writes an empty cell.
        appendEntry(label, "Pair: Left|Right\t" + ToStringBasicTypes(pair.Left) + "\t" +
                               ToStringBasicTypes(pair.Right));
    });
}

void ClearData() {
    state.data.clear();
}

std::string ToStringBasicTypes(const Value& value) {
    // guarded hands back the lambda's string.
    return guarded(where::moduleMethod("Dbug", "ToStringBasicTypes"), [&]() -> std::string {
        if (std::optional<std::string> text = basicText(value)) {
            return *text;
        }
        services().messageBox("Unexpected result: Dbug.ToStringBasicTypes was of type " +
                              plainText(TypeNumber(value)));
        return {};
    });
}

void DigestAdd(const std::string& text) {
    guarded(where::moduleMethod("Dbug", "DigestAdd"), [&] {
        // A lone bullet counts as blank, like an empty text.
        if (text.empty() || text == "\u2022") {
            state.digest += kLineEnd;
            return;
        }
        std::string line = "\u2022" + RtrnDateString::rsAlphaTime(12, false) + "\t" + text;
        line += kLineEnd;
        state.digest += line;
    });
}

void DigestTwoValues(const std::string& name1, const std::string& name2, const Value& value1,
                     const Value& value2, const std::string& tag, const std::string& separator) {
    guarded(where::moduleMethod("Dbug", "DigestTwoValues"), [&] {
        const std::string& s = separator;
        // The joined text starts with the separator. With " " as separator, tag "T", names "a" and
        // "b", and values shown as 1 and 2, this gives " T a b 1 2", which trimBlanks turns into
        // "T a b 1 2".
        const std::string joined = s + tag + s + name1 + s + name2 + s +
                                   RtrnString::VariantStringNice(value1) + s +
                                   RtrnString::VariantStringNice(value2);
        // A result made only of blanks trims to empty, and DigestAdd then writes a bare line end.
        DigestAdd(trimBlanks(joined));
    });
}

// Returns a reference to the live text, so it shows later appends and resets.
const std::string& debugData() {
    return state.data;
}
const std::string& debugDigest() {
    return state.digest;
}

void Reset() {
    // Assigning an empty state clears the data list and the digest together.
    state = {};
}

}  // namespace Dbug
