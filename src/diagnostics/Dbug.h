#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"

// Diagnostics kept in memory: the debug data list (written to a Desktop file on request), the
// digest of short timed notes, and one-line debug strings.
namespace Dbug {

// The toolkit's pair of two dynamic values, as the data list writes it.
struct Pair {
    Value Left;
    Value Right;
};

// Appends one entry: the style-15 stamp, a tab, the label, a tab, the value's text and a line
// end. An empty label, a single blank or "EndOfLine" (any case) appends a line end alone.
void DataAdd(const std::string& label, const Value& value);
// An entry with no value (written "Nil").
void DataAdd(const std::string& label);
void DataAdd(const std::string& label, const Pair& pair);

// Empties the data list; the digest stays. Writing the list to disk is DataToDisk, with the file
// helpers (util/DbugDataFile.h).
void ClearData();

// The text of a simple value (nil, integer, double, string, Boolean); a message box and "" for
// any other kind.
std::string ToStringBasicTypes(const Value& value);

// Appends "•", the time of day (hhmmss_fff), a tab, the text and a line end; an empty text or
// "•" alone appends a line end alone.
void DigestAdd(const std::string& text);
// One digest note of two named values: separator, tag, separator, name1, separator, name2,
// separator, value1, separator, value2, trimmed of blanks.
void DigestTwoValues(const std::string& name1, const std::string& name2, const Value& value1,
                     const Value& value2, const std::string& tag, const std::string& separator);

// Up to ten values as one line, each followed by "🕴"; nil values after the first are skipped.
std::string CreateDebugString(const Value& value1, const Value& value2 = {},
                              const Value& value3 = {}, const Value& value4 = {},
                              const Value& value5 = {}, const Value& value6 = {},
                              const Value& value7 = {}, const Value& value8 = {},
                              const Value& value9 = {}, const Value& value10 = {});

// Writes the current call stack to the system log as one message.
void StackString();

// The toolkit's number for the kind a dynamic value holds (0 nil, 2 and 3 integers, 5 double,
// 8 string, 9 object, 11 Boolean, 16 colour).
int64_t TypeNumber(const Value& value);

// The process-wide texts, for inspection, and their reset (tests).
const std::string& debugData();
const std::string& debugDigest();
void Reset();

}  // namespace Dbug
