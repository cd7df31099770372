#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/OrderedDict.h"

namespace Help {

// Topic number -> the topic's record without its number: title, content, width and height
// joined by "␟".
using HelpDictionary = OrderedDict<int64_t, std::string, std::hash<int64_t>>;

// No dictionary until the first fill; filled once at start-up and only read afterwards.
extern std::unique_ptr<HelpDictionary> helpDict;

// Replaces helpDict with a new dictionary holding the built-in topics.
void FillDictionaryFromHELP_TEXT();

// Replaces helpDict with a new dictionary holding the records of a help text in the built-in
// format. A record whose number is not a decimal integer, or that has no field separator, is
// skipped with a system-log line.
void FillDictionaryFromText(std::string_view text);

// The record under a topic number, or empty text when there is none. Raises
// NilObjectException while the dictionary has not been filled.
std::string LookupTopic(int64_t id);

// Drops the dictionary (tests start from the state before the fill).
void ResetDictionary();

}  // namespace Help
