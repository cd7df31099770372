#include "canvas/ShapePropertyByName.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

// unexpected("No Shape Match", "GetDictObject2D_Property") gives "Unexpected result No Shape
// Match: cnIsotropic.GetDictObject2D_Property".
std::string unexpected(std::string_view kindWord, std::string_view method) {
    return "Unexpected result " + std::string(kindWord) + ": cnIsotropic." + std::string(method);
}

}  // namespace

// Checks the key, then that the shape's kind is writable, then writes the property by name; each
// failure is reported and leaves the shape as it was.
void cnIsotropic::SetDictObject2D_Property(const Value& key, const std::string& property,
                                           double value, Color color) {
    static constexpr std::string_view kMethod = "SetDictObject2D_Property";
    guarded(at(kMethod), [&] {
        const ShapeDictionary& named = checked::deref(dObject2D);
        // An unknown key goes to the system log with a beep, not to a message box.
        if (!named.HasKey(key)) {
            services().systemLog("2025 § 02/20/25 0426 ¢ • " +
                                 RtrnDateString::rsAlphaTime(12, false) +
                                 " • Passed a non-existant key: cnIsotropic." +
                                 std::string(kMethod) + "oProperty: " + property);
            services().beep();
            return;
        }
        const Object2DPtr& shape = named.Value(key);
        // When present, the kind's text names the shape kind in the message shown if the write
        // fails.
        const auto kind = ShapePropertyByName::WritableKind(shape.get());
        if (!kind) {
            services().messageBox(unexpected("No Shape Match", kMethod));
            return;
        }
        if (!ShapePropertyByName::Write(*shape, property, value, color)) {
            services().messageBox(unexpected(*kind, kMethod));
        }
    });
}

// An unknown key or an unreadable property gives Value(0). An unreadable kind gives an empty
// Value, which callers can tell apart from the other failures.
Value cnIsotropic::GetDictObject2D_Property(const Value& key, const std::string& property) {
    static constexpr std::string_view kMethod = "GetDictObject2D_Property";
    return guarded(at(kMethod), [&] {
        const ShapeDictionary& named = checked::deref(dObject2D);
        if (!named.HasKey(key)) {
            services().messageBox("Passed a non-existant key: cnIsotropic." + std::string(kMethod));
            return Value(int64_t{0});
        }
        const Object2DPtr& shape = named.Value(key);
        const auto kind = ShapePropertyByName::ReadableKind(shape.get());
        if (!kind) {
            services().messageBox(unexpected("No Shape Match", kMethod));
            return Value();
        }
        // The property name is matched by ShapePropertyByName; a name it does not read for this
        // kind falls through to the message below.
        if (auto read = ShapePropertyByName::Read(*shape, property)) {
            return *read;
        }
        services().messageBox(unexpected(*kind, kMethod));
        return Value(int64_t{0});
    });
}
