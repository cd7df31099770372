#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// The design record: the opened hull design for the whole run. KD is the design file's top-level
// object as it was parsed, kept as an ordered JSON object so that the member order and the kind of
// each number (written as a whole number or with a fraction) survive; the design choice adds the
// hull-profile control points the file lacks. Nothing changes KD after the design is loaded.
//
// Readers use the accessors below rather than KD itself: they raise KeyNotFoundException for a
// missing key and TypeMismatchException for a value of the wrong kind, which the readers' closing
// handlers report.
class KayakInfo {
  public:
    KayakInfo();

    // --- Reading a design value -------------------------------------------------------------

    bool HasKey(const std::string& key) const;
    // The value as stored; KeyNotFoundException when missing.
    const nlohmann::ordered_json& rValue(const std::string& key) const;
    // A number (whole or with a fraction) as a double.
    double rdValue(const std::string& key) const;
    // A number as a 64-bit integer; a fraction is rounded, exact halves away from zero.
    int64_t riValue(const std::string& key) const;
    // A text value.
    std::string rsValue(const std::string& key) const;
    // rdValue, or the fallback when the key is missing (a value of the wrong kind still raises).
    double rdValueOr(const std::string& key, double fallback) const;
    // The keys in the order they were added.
    std::vector<std::string> Keys() const;

    // The same conversions for a value already taken out of a JSON object (the design check reads
    // a parsed design before it becomes the record's).
    static double toDouble(const nlohmann::ordered_json& value, const std::string& key);
    static int64_t toInt64(const nlohmann::ordered_json& value, const std::string& key);
    static std::string toText(const nlohmann::ordered_json& value, const std::string& key);

    // --- Operations of the record ----------------------------------------------------------

    // Fills KD with the built-in sample design (a 5000 mm hull named "TessikX" when name is empty).
    void Fill_KD(const std::string& name, const std::string& note, const std::string& designer);
    // Deprecated; does nothing.
    void CA_CreateEntry();
    // Shows the message box "AAA ran".
    void AAA();
    // Writes the design's keys, as added and sorted, to a Desktop text file and says so in a
    // self-closing message; true when written.
    bool KeyTextFile();
    // The design's 49 listed values on one tab-separated line.
    std::string TextualizeKD();
    // The design listing: one "key<TAB>value" line per listed key.
    std::string TextualizeKD_Label();
    // One listing line of a whole-number key.
    std::string LabelAndValue(const std::string& key);
    // Writes KD as indented JSON to a Desktop text file named after the design; true when written.
    bool JSON_SaveKD();
    void LastAutoSave_Set(const std::string& text);
    bool IsThereChangeSinceLastAuto();
    void RevertSave_Set(const std::string& text);
    bool IsThereChangeSinceRevert();

    // The JSON texts of KD that the snapshots are made of and compared with.
    std::string ExpandedJSON() const;
    std::string CompactJSON() const;

    const std::vector<Point>& DeckPoints() const { return apDeckPts; }
    const std::vector<Point>& SeamTiltPoints() const { return apSeamTiltPts; }

    // --- Data ------------------------------------------------------------------------------

    nlohmann::ordered_json KD;
    std::string lastAutoSaveJSON;
    std::string revertJSON;
    // Height of the deck profile's highest node, truncated to whole millimetres; stored by the
    // plan and profile view each time it is set up.
    int64_t approxMaxDeckHt = 0;

  private:
    void appendPoints(const std::string& key, std::vector<Point>& points);
    std::string snapshotFrom(const std::string& text) const;
    bool differsFrom(const std::string& snapshot) const;

    std::vector<Point> apDeckPts;
    std::vector<Point> apSeamTiltPts;
};
