#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Point.h"

// The main window's 3-D station object. The window makes one when it opens; the alternative DXF
// export turns the detail slider into the station spacing (bulkGap, centimetres) and the
// section resolution (bulkSectionSegment), and has bulkLoc filled with its stations.
//
// The class also carries the data of the DXF document writer and of the station-array model;
// their operations live in files of their own.
class DXF {
  public:
    DXF();

    // Sets bulkGap = Round(90 b + 10) and bulkSectionSegment = Round(21 (1 - b) + 3) with
    // b = (100 - accuracy) / 100; nothing is clamped (the slider gives 0 to 100).
    void AccuracyImplemented(int64_t accuracy);
    // Replaces bulkLoc with the export stations, ascending: "Enter" and "Leave", the two
    // widest stations (or one between them when they lie less than 30 mm apart), close stations
    // in the bow and stern zones, and evenly spread runs at the given spacing (millimetres)
    // between them. A design key that is missing is reported and leaves what was appended.
    void BulkheadPositionsGenerate(int64_t gap);

    // The entity text inside an ENTITIES section, followed by the end of file: "0", "SECTION",
    // "2", "ENTITIES", the text unchanged, then "0", "ENDSEC", "0", "EOF", every line ended (a
    // DXF text that holds only its entities).
    std::string Wrap3DFacesDXF_Final(const std::string& entities) const;

    double xBow = 0;
    double xStern = 0;
    double yBow = 0;
    int64_t zBow = 0;
    double yStern = 0;
    int64_t zStern = 0;
    int64_t zEnter = 0;
    int64_t zLeave = 0;
    std::vector<int64_t> bulkLoc;  // the export stations, millimetres from the bow, ascending
    std::vector<double> ActDkY;
    std::vector<double> ActSmY;
    std::vector<double> ActSmX;
    std::vector<double> ActWaX;
    std::vector<double> ActKlY;
    std::vector<int64_t> ActPreZmm;
    int64_t OffsetUW = 0;
    int64_t xEnterLeave = 0;
    int64_t OffsetActPreWa = 0;
    int64_t bulkGap = 55;             // general station spacing, centimetres
    int64_t bulkSectionSegment = 18;  // sections are resampled to 3 x this + 1 segments
    bool ShowMsgBoxes = false;
    bool CheckPointToLine = false;  // deprecated
    int64_t bulkGapSmall = 3;       // deprecated

  protected:
    int64_t EnterNB = 0;
    int64_t LeaveNB = 0;
    int64_t NumSD = 0;
    int64_t NumUW = 0;
    std::vector<std::vector<Point>> SD;
    std::vector<std::vector<Point>> UW;
    int64_t TotBulk = 0;
    std::vector<std::vector<Point>> DK;
    int64_t NumDK = 0;
    int64_t LowIndex = 0;
    std::vector<double> PreDkY;
    std::vector<double> PreKlY;
    std::vector<double> PreSmX;
    std::vector<double> PreSmY;
    std::vector<double> PreWaX;
    int64_t TotUW = 0;
    std::vector<int64_t> VertexDK;
    std::vector<int64_t> VertexSD;
    std::vector<int64_t> VertexUW;
    bool BothSides = false;
    int64_t TotalVertexNum = 0;
    std::vector<double> XSActDK;
    std::vector<double> XSActSD;
    std::vector<double> XSActUW;
    double Discrepancy = 0;
    std::string LastDateTimeStamp = "0000_0000";
    std::vector<bool> isFixed;
};
