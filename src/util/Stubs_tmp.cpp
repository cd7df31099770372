// Temporary bodies so that callers link while the helpers are being written.
#include "diagnostics/Dbug.h"
#include "diagnostics/ShowData.h"
#include "util/DoubleExtend.h"
#include "util/FileTools.h"
#include "util/RtrnBoolString.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"

namespace RtrnDateString {
// Ignores the style number and returns an empty text, so a stamped name in writeArrayFile gets no
// date prefix.
std::string AlphaDateTime(int64_t) {
    return {};
}
std::string rsAlphaTime(int64_t, bool) {
    return {};
}
std::string rsNowMoDyYrHrMn() {
    return {};
}
void ResetLetterPair() {}
}  // namespace RtrnDateString
namespace RtrnBoolString {
// Returns false for every text and prefix, an empty prefix included; DoesStringEndWith does the
// same for endings.
bool DoesStringStartWith(const std::string&, const std::string&) {
    return false;
}
bool DoesStringEndWith(const std::string&, const std::string&) {
    return false;
}
bool IsHTML(const std::string&, bool) {
    return false;
}
}  // namespace RtrnBoolString
namespace DoubleExtend {
// Gives 0 for every value, while ToIntegerWhenClose below returns its value untouched, whole or
// not.
int64_t ToInteger(double) {
    return 0;
}
double ToIntegerWhenClose(double v) {
    return v;
}
}  // namespace DoubleExtend
namespace RtrnString {
// Returns the name as given: no character is changed and the length limit is not applied.
std::string CorrectFileName(const std::string& n, int64_t) {
    return n;
}
// Appends the extension to the name unchanged, so attemptName yields base.txt, base2.txt,
// base010.txt with no shortening.
std::string CorrectFileName(const std::string& n, const std::string& e, int64_t) {
    return n + e;
}
// Returns an empty text for any path, so a failure note built from a path names no file.
std::string rsOnlyFileName(const std::string&) {
    return {};
}
std::string rsParentFolderPath(const std::string&) {
    return {};
}
std::string VariantStringNice(const Value&) {
    return {};
}
std::string RemoveExtention(const std::string& n) {
    return n;
}
std::string ArrayNumShow(const std::vector<int64_t>&, int64_t) {
    return {};
}
std::string rsDouFormat(double, int64_t) {
    return {};
}
std::string InsertString(const std::string& t, const std::string&, int64_t) {
    return t;
}
}  // namespace RtrnString
namespace FileTools {
bool StringToFile(const std::string&, const std::string&, const std::string&, int64_t,
                  const std::string&) {
    return false;
}
bool StringToFileItem(const std::string&, const std::string&, const std::optional<std::string>&) {
    return false;
}
std::optional<std::string> CreateFolderOnDesktop(const std::string&) {
    return {};
}
// Gives no folder for any name, so targetFolder returns none and each array write in
// FileToolsArrays.cpp ends in its failure note and message.
std::optional<std::string> rfiSpecialFolder(const std::string&) {
    return {};
}
// Takes an optional path, which a plain string converts to, and reports false without making any
// folder.
bool CreateFolderIfNotExist(const std::optional<std::string>&) {
    return false;
}
bool CreateAllFoldersInPath(const std::string&) {
    return false;
}
// Both path helpers return their input as given; PathFolderEndSlash adds no slash.
std::string rsViablePath(const std::string& p) {
    return p;
}
std::string PathFolderEndSlash(const std::string& p) {
    return p;
}
bool rbHasExtension(const std::string&) {
    return false;
}
bool ArrayDoubleFolderDesktop(const std::vector<double>&, const std::string&, const std::string&,
                              const std::string&, bool, const std::string&) {
    return false;
}
bool ArrayPoint3D_FolderDesktop(const std::vector<Point3D>&, const std::string&, const std::string&,
                                const std::string&, bool) {
    return false;
}
}  // namespace FileTools
namespace Dbug {
void DataAdd(const std::string&, const Value&) {}
void DataAdd(const std::string&) {}
void DataAdd(const std::string&, const Pair&) {}
bool DataToDisk() {
    return false;
}
bool DataToDisk(const std::string&) {
    return false;
}
std::string ToStringBasicTypes(const Value&) {
    return {};
}
void DigestAdd(const std::string&) {}
void DigestTwoValues(const std::string&, const std::string&, const Value&, const Value&,
                     const std::string&, const std::string&) {}
std::string CreateDebugString(const Value&, const Value&, const Value&, const Value&, const Value&,
                              const Value&, const Value&, const Value&, const Value&,
                              const Value&) {
    return {};
}
void StackString() {}
int64_t TypeNumber(const Value&) {
    return 0;
}
namespace {
// One static empty text shared by debugData and debugDigest, so the references they return stay
// valid after the call.
const std::string empty;
}
const std::string& debugData() {
    return empty;
}
const std::string& debugDigest() {
    return empty;
}
// Nothing to clear, as no data or digest is kept.
void Reset() {}
}  // namespace Dbug
namespace ShowData {
void ShowString(const std::string&) {}
}  // namespace ShowData
