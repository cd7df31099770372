#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/Point.h"

class Dou2Array;
class Face3D;
class PolylineG;
struct Point3D_Aray;

// The main window's 3-D station object. The window makes one when it opens; the alternative DXF
// export turns the detail slider into the station spacing (bulkGap, centimetres) and the
// section resolution (bulkSectionSegment), and has bulkLoc filled with its stations.
//
// The class also carries the DXF document writer and the station-array model; their
// operations live in files of their own. Every operation that meets an unexpected exception
// reports it (ErrorHandling) and returns its default, unless its comment says it passes the
// exception on.
class DXF {
  public:
    DXF();

    // --- DXF document (string builders) -------------------------------------------------------
    // Every piece is empty or begins with a group code and ends with a line end, so pieces join
    // by concatenation.

    // A real number of the document: "-0.0#####", or "-0.000000" when fixed, no locale.
    std::string FormatDXF_Double(double value, bool fixed) const;
    // Seven "999" comment groups: the program, "Name: " and the open design's name, "Created: "
    // and the date and time (MM/DD/YY  hh:mm), "Notes:" and the three axis lines. A line end in
    // the name becomes a blank. No design name: reported, empty.
    std::string GenerateDXFComment() const;
    // The HEADER section: $EXTMIN and $EXTMAX of the points (X, Y and Z), $INSUNITS (units 0, 1,
    // 2, 4, 6, 9 or 13; any other code is written 0), $LUNITS 2 and $DWGCODEPAGE UTF-8. Empty
    // for no points.
    std::string GenerateDXFHeader(const std::vector<Point3D>& points, int64_t units) const;
    // HEADER sections with the extents alone: X and Y in the document's number form, or X, Y
    // and Z in the plain text of a double. Empty for no points.
    std::string ComputeDXF_ExtentsHeader(const std::vector<Point3D>& points) const;
    std::string ComputeDXF_ExtentsHeader3D(const std::vector<Point3D>& points) const;
    // The TABLES section (line type CONTINUOUS, layers "1" and "2", an empty STYLE table) and
    // the BLOCKS section with one empty *Model_Space block: fixed texts.
    std::string GenerateDXFTables() const;
    std::string GenerateDummyModelSpaceBlock() const;
    // The ENTITIES section: one 3DFACE per face (30 lines), 30 n + 6 lines; empty for no faces.
    // A missing corner is reported and gives the empty text, never part of the section.
    std::string Generate3DFacesDXF(const std::vector<Face3D>& faces) const;
    // The whole document: comment, HEADER (extents of the points, millimetres), TABLES, BLOCKS,
    // ENTITIES and "0" / "EOF" with no line end after it. No points leave the header out and no
    // faces the entities. Any piece that fails makes the whole document fail: one report and
    // the empty text.
    std::string BuildFullDXF(const std::vector<Face3D>& faces,
                             const std::vector<Point3D>& points) const;

    // --- DXF pieces written to an open stream -------------------------------------------------
    // Each line is written with its line end; the caller opens and closes the stream. A missing
    // stream or a failed write is reported and ends the writer; lines already written stay.

    // HEADER with the fixed extents (0.0, 0.0) and (1000.0, 1000.0): 18 lines.
    void SectionHeader(std::ostream* stream) const;
    // The TABLES section of GenerateDXFTables with the pattern length "0.000000": 64 lines.
    void SectionTables(std::ostream* stream) const;
    // A BLOCKS section without a block: 6 lines.
    void SectionBlockEmpty(std::ostream* stream) const;
    // The opening of the ENTITIES section (the text is not written): 4 lines.
    void SectionEntities(std::ostream* stream, const std::string& text) const;
    void SectionEndSection(std::ostream* stream) const;
    // "0", "EOF" and an empty line.
    void SectionEndFile(std::ostream* stream) const;
    // "999" and the comment as one line (a line end in it becomes a blank).
    void SectionComment(std::ostream* stream, const std::string& commentText) const;
    // "8" and the layer number.
    void LayerSpecification(std::ostream* stream, int64_t layerNumber) const;
    // "62" and the colour number as it is.
    void SectionColor(std::ostream* stream, int64_t colorNumber) const;
    // "62" and the number of a colour name or one-digit text ("Red" or "1" … "Gray" or "9",
    // "0"); any other text gives 7.
    void ColorSpecification(std::ostream* stream, const std::string& colorText) const;
    // One 3DFACE with its corners listed from the last to the first; with BothSides a second
    // one follows, mirrored in X = 0, its corners in argument order. A colour number outside 0
    // to 9 is written 7. A triangle repeats its first corner last (the third corner written).
    void QuadrangleFace(std::ostream* stream, int64_t layerNumber, int64_t colorNumber, double x1,
                        double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                        double z3, double x4, double y4, double z4) const;
    void TriangleFace(std::ostream* stream, int64_t layerNumber, int64_t colorNumber, double x1,
                      double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3) const;

    // --- 3DFACE entity texts ------------------------------------------------------------------

    // The entities of the faces alone (no section), in order; empty for no faces. A missing
    // corner is reported and gives the empty text.
    std::string GenerateOnly3DFacesDXF(const std::vector<Face3D>& faces) const;
    // One 3DFACE entity on the layer "1" with the colour of ColorSpecDXF and the corners in
    // plain number text. Deprecated: each call first shows "Don't think ever used".
    std::string DXF_3DFace(double x1, double y1, double z1, double x2, double y2, double z2,
                           double x3, double y3, double z3, double x4, double y4, double z4,
                           const std::string& colorText) const;
    std::string DXF_3DFace(const Point3D& corner1, const Point3D& corner2, const Point3D& corner3,
                           const Point3D& corner4, const std::string& colorText) const;
    // "62", the colour number of the name or digit, each line ended. Deprecated: shows "Don't
    // think ever used" first.
    std::string ColorSpecDXF(const std::string& colorText) const;
    // Faces between the outlines of two bulkheads (half sections from the top down, X across,
    // Y up) at two stations: one face per pair of neighbouring points, its corners (station,
    // X, Y), colour 7, layer "1". The positions and outlines are checked against the design
    // first; the first check that fails shows its message and gives the empty text. The faces
    // come as an ENTITIES section when wrapped, as bare entities otherwise; the text argument is
    // not read.
    std::string QuadFacesAdjacentBulkheads(int64_t positionA, int64_t positionB,
                                           const std::vector<Point>& outlineA,
                                           const std::vector<Point>& outlineB,
                                           const std::string& text, bool wrapped) const;
    // Checks that two station rings (ring A nearer the bow) are the bow tip and a ring, two
    // rings of one size, or a ring and the stern tip, at fitting stations (the Y of each ring's
    // first point); a pair that fails shows one message. Builds nothing: always empty.
    std::string FacesAdjacentBulkheads(const Point3D_Aray& ringA, const Point3D_Aray& ringB) const;
    // Triangles from the tip (0, tipY, tipZ) to each pair of neighbouring outline nodes placed
    // at Z = bulkheadZ, as 3DFACE entities on the layer "1" in colour 7. Deprecated: shows
    // "Don't think ever used" once per call.
    std::string TriangularFanTipToBulkhead(const PolylineG& outline, int64_t bulkheadZ,
                                           int64_t tipY, int64_t tipZ) const;
    void Version1() const {}

    // --- Station-array model: the bulkhead list -----------------------------------------------

    // Sorts bulkLoc, removes repeated stations and derives the counts afresh: TotBulk, the
    // indices of the stations zEnter and zLeave (0 when not listed), TotUW and OffsetUW.
    void PrepareBulkhead();
    // Resizes bulkLoc to the last index (kept stations stay, new ones are 0; -1 or less
    // empties it).
    void DimensionBZ(int64_t lastIndex);
    // Stores a station; an index outside bulkLoc raises OutOfBoundsException to the caller.
    void SetBZ(int64_t index, int64_t station);
    int64_t GetBZ(int64_t index) const;
    int64_t GetTotBulk() const { return TotBulk; }
    int64_t GetTotUW() const { return TotUW; }
    // The number of bulkheads for a span of that length at the spacing bulkGap x 10 mm: 0 below
    // two thirds of the spacing, 1 below four thirds, 2 below twice the spacing, then
    // Round(length / spacing) - 1 but never fewer than 2. 0 when bulkGap is not positive.
    int64_t BulkGapNum(int64_t length) const;
    void SetBothSides(bool value) { BothSides = value; }
    void AddBulkhead(int64_t) {}

    // --- Station-array model: hull profile arrays ---------------------------------------------
    // Ten profile arrays and the station list ActPreZmm on the 10-mm grid from 10 to
    // zStern - 10, with zEnter and zLeave added where they are off the grid; the two waterline
    // arrays cover the grid stations strictly between zEnter and zLeave.

    double rPredictedDeckY(int64_t) const { return 0.0; }
    // Sizes the arrays and writes the station list; while they are sized, only rewrites the
    // station list.
    void DimensionActPreArrays();
    void TestFillAct() {}
    // start + delta sin(arccos(cosine)); passes exceptions on.
    double rTestSinvalue_StartDeltaCosvalue(int64_t start, int64_t delta, double cosine) const;
    // The keel width at height y on the straight line from xEnterLeave at height 0 to the bow
    // (xBow, yBow) or the stern (xStern, yStern); xEnterLeave when that end lies at height 0.
    double rKeelWidthBowOutOfWater(double y) const;
    double rKeelWidthSternOutOfWater(double y) const;
    // Empties the profile arrays, the station list and bulkLoc.
    void FreeProfileMemory();
    int64_t GetUpperBoundProfileDkSmKl() const { return upperBound(ActDkY); }
    int64_t GetUpperBoundProfileWa() const { return upperBound(ActWaX); }

    // --- Station-array model: cross-section values --------------------------------------------
    // TOTAL_VERTEX_NUMBER values per bulkhead for the deck, the side and (for the underwater
    // bulkheads only) the underwater part, at bulkhead x 20 + vertex.

    static constexpr int64_t TOTAL_VERTEX_NUMBER = 20;

    // Sizes the deck and side values to TotBulk bulkheads and the underwater values to TotUW;
    // stored values stay where they are.
    void DimensionXS_Arrays();
    void SetActDK_Y(int64_t bulkhead, int64_t vertex, double value);
    double GetActDK_Y(int64_t bulkhead, int64_t vertex) const;
    void SetActSD_Y(int64_t bulkhead, int64_t vertex, double value);
    // Passes exceptions on (an index outside the values raises OutOfBoundsException).
    double GetActSD_Y(int64_t bulkhead, int64_t vertex) const;
    // Outside the underwater bulkheads the setter does nothing, and the getter shows "Error:
    // GetActUW_Y at bow" or "… at stern" and answers -99999.0.
    void SetActUW_Y(int64_t bulkhead, int64_t vertex, double value);
    double GetActUW_Y(int64_t bulkhead, int64_t vertex) const;
    // Empties the value arrays, the outline arrays and the vertex lists (counts stay).
    void FreeXSMemory();
    void TestFillActXS() {}

    // --- Station-array model: outline arrays and vertex lists ---------------------------------

    // Append the vertex number to its list and keep the list ascending (repeats stay).
    void SetNewVertexDK(int64_t vertex);
    void SetNewVertexSD(int64_t vertex);
    void SetNewVertexUW(int64_t vertex);
    void SetNumDK(int64_t count) { NumDK = count; }
    void SetNumSD(int64_t count) { NumSD = count; }
    void SetNumUW(int64_t count) { NumUW = count; }
    int64_t GetNumSD() const { return NumSD; }
    int64_t GetNumUW() const { return NumUW; }
    // A coordinate of an outline point; 0 (and a report) for an index outside the array.
    double GetDK_ValueY(int64_t first, int64_t second) const;
    double GetSD_ValueX(int64_t first, int64_t second) const;
    double GetSD_ValueY(int64_t first, int64_t second) const;
    // Named for filling, checking and converting the outlines; they do nothing.
    void BiggestDiscrepancyDeckXS(int64_t, double&, int64_t&, int64_t&) const {}
    void BiggestDiscrepancySideXS(int64_t, double&, int64_t&, int64_t&) const {}
    void BiggestDiscrepancyUnderWaterXS(int64_t, double&, int64_t&, int64_t&) const {}
    void FillDK() {}
    void FillSD() {}
    void FillUW() {}
    void PrepareDK_SD_UW() {}
    void MakeDXF_OnlyUW() {}
    void InterchangeYZ() {}
    void DEBUG_SD() {}

    // --- Station-array model: debug dumps -----------------------------------------------------
    // Tab-separated text files for a spreadsheet, written only while DXFDiagnostics::enabled is
    // set; each tells whether it wrote its files (false, silently, while it is not).

    // "DeBug" on the Desktop: a file named by the stamp, the first ten characters of the name
    // and "_Dbl", "_Int" or "_D2A", holding the file name, the name, the column heads and one
    // line per element (index, tab, value).
    bool DiskArrayDouble(const std::vector<double>& values, const std::string& name) const;
    bool DiskArrayInteger(const std::vector<int64_t>& values, const std::string& name) const;
    // One line per pair array, two columns per row, as many rows as the first array has (a
    // shorter array leaves its missing rows empty).
    bool DiskArrayTwoReal(const std::vector<Dou2Array>& pairs, const std::string& name) const;
    // The Pre and Act profile arrays (five files each), the station list, bulkLoc and the
    // vertex lists under their names.
    bool DiskPreArrays() const;
    bool DiskActArrays() const;
    bool DiskActPreZmm() const;
    bool DiskBZ() const;
    bool DiskVertexDK() const;
    bool DiskVertexSD() const;
    bool DiskVertexUW() const;
    // Every point of DK ("i, j, X, x, Y, y") in a Desktop file named by the stamp and "DK_Data".
    bool DiskDK_SD_UW() const;
    // The deck values, a line per bulkhead and a column per vertex, in "DeBug"; then the message
    // "DeckArrays to disk: ActDK_Y". Deck values not sized for every bulkhead: one message and
    // no file.
    bool DiskActDK_Y() const;
    void DiskActSD_Y() const {}
    void DiskActUW_Y() const {}
    void DiskDK1SD2UW3(int64_t) const {}

    // --- 3-D export stations ------------------------------------------------------------------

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
    template <class T>
    static int64_t upperBound(const std::vector<T>& values) {
        return static_cast<int64_t>(values.size()) - 1;
    }
    // Resizes to the upper bound (kept entries stay, added ones are zero); any bound below 0
    // empties the array.
    template <class T>
    static void resizeToUpperBound(std::vector<T>& values, int64_t bound) {
        values.resize(bound < 0 ? 0 : static_cast<std::size_t>(bound) + 1);
    }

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
