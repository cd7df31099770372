#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/stations/RingKind.h"
#include "export/types3d/Point3D_Aray.h"
#include "export/types3d/Triangle3_ix.h"
#include "platform/core/Point.h"
#include "section/SectionBuilder.h"
#include "ui/help/EdgeLocks.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;
class DXF;
namespace PP {
class PrintJob;
}
struct Point3D_Aray;
struct PointCloudButton;
class RadioGroup;
class SliderNoChange;
class UpDownArrows;
class UpDownLimited;
class cnIsotropic;
class labAsk;
class labInfo;

// The main window: the one working window of the program. It is made once, by the first call of
// Instance(), after the design is loaded and the hull model computed: the frame, its 67 controls
// with their event bindings, the controls' opening handlers and then the window's own opening,
// which sets the working state and solves the underwater sections.
//
// Positions and sizes of the layout are pixels of the window's content area (below the menu bar)
// at its default size of 1440 x 900.
class winMain : public QMainWindow {
    Q_OBJECT
  public:
    // The single instance, made (and shown) on the first call; an exception while it is made
    // passes to the caller and leaves no instance.
    static winMain* Instance();
    // The instance if it has been made, else nullptr; makes nothing.
    static winMain* ExistingInstance();
    // Destroys the instance (tests; the program keeps it until it quits).
    static void ReleaseInstance();

    // How Quit ends the program; tests replace it.
    static inline std::function<void(int exitCode)> quitApplication;

    ~winMain() override;

    // --- Properties (working values after the opening in brackets) -------------------------

    // The station sections: apyRight (one per millimetre, built on first use), pySkinRight and
    // pySkinRightBisector live in the builder.
    SectionBuilder sections;
    std::vector<PolylineG>& apyRight() { return sections.apyRight; }
    PolylineG& pySkinRight() { return sections.pySkinRight; }

    int64_t iPositionX = 0;  // current station (100)
    int64_t iStart = 0;      // span start (100)
    int64_t iEnd = 0;        // span end (100)
    int64_t iInterval = 0;   // station spacing (100)
    int64_t iLastSkin = 0;
    int64_t iLastPosition = 0;
    std::shared_ptr<DXF> theDXF;  // the 3-D station object (made at opening)
    int64_t iGridX = 0;           // grid step of the grid text files (10)
    int64_t iSkin = 0;            // unused
    int64_t iScale = 0;           // print scale step 1 .. 10, 10 life size (10)
    std::vector<std::string> asLineContent;
    std::unique_ptr<QPrinter> printerSU;
    int64_t paperHtPix = 0;  // unused: the print module keeps the paper size
    int64_t paperWthPix = 0;
    int64_t rezX = 0;  // unused: the print module keeps the resolution
    int64_t rezY = 0;
    // The rings of the last alternative DXF export.
    std::vector<Point3D_Aray> aP3D_Right;
    PP::PrintJob* gPrinter = nullptr;   // the running print job, only during a print run
    int64_t numberXS = 0;               // number of selected stations
    std::vector<int64_t> aiLocationXS;  // selected stations
    int64_t shiftKeyDown = 0;           // modifier memo of the export buttons
    int64_t facetNumRequested = 0;
    std::vector<Point3D> ap3D_PointCloudRandom;

    // --- Control accessors: each looks its control up by name (NilObjectException when it
    // --- is missing or of another class) ---------------------------------------------------
    QPushButton* pbQuit() const;
    QPushButton* pbTest() const;
    cnIsotropic* cnvCX() const;
    cnIsotropic* cnvPosition() const;
    labAsk* labPosition() const;
    UpDownArrows* udPosition() const;
    QLabel* labPosImperial() const;
    RadioGroup* rgBirdProfile() const;
    QPushButton* pbStart() const;
    QPushButton* pbEnd() const;
    labAsk* labStart() const;
    labAsk* labEnd() const;
    labAsk* labInterval() const;
    QLabel* labStartVal() const;
    QLabel* labEndVal() const;
    QLabel* labIntervalVal() const;
    UpDownArrows* udStart() const;
    QPushButton* pbEntire() const;
    UpDownArrows* udEnd() const;
    UpDownArrows* udInterval() const;
    QTimer* tiDrawPosition() const;
    QGroupBox* gbPrintXS() const;
    QCheckBox* cbPaperSkin() const;
    QPushButton* pbPrintFile() const;
    QGroupBox* gbScale() const;
    UpDownArrows* udScale() const;
    QLabel* labScale() const;
    QLabel* labScaleLength() const;
    QPushButton* pbLifeSize() const;
    QTextEdit* taPrintParam() const;
    QPushButton* pbChangePrintPara() const;
    QPushButton* pbHelpPrintXS() const;
    labAsk* labPositionsSelected() const;
    QLabel* labNumSliceVal() const;
    QLabel* labNumSlice() const;
    labInfo* labInfoPrintParameter() const;
    QGroupBox* gbCAD() const;
    QPushButton* pbDXF() const;
    SliderNoChange* slCAD_Detail() const;
    QLabel* labDXF_Small() const;
    QLabel* labDXF_Large() const;
    QPushButton* pbHelpDXF() const;
    QPushButton* pbPLY() const;
    QPushButton* pbPLY_Col() const;
    QPushButton* pbSTL() const;
    QPushButton* pbPLY_Tri() const;
    QPushButton* pbXYZ() const;
    labAsk* labSkin() const;
    QLabel* labSkinNum() const;
    QLabel* labSkinImp() const;
    UpDownLimited* udSkin() const;
    labAsk* labSpecify() const;
    QPushButton* pbCmClose() const;
    QFrame* sepLocSpec() const;
    QPushButton* pbHelpOverview() const;
    QLabel* labNumCross() const;
    QLabel* labNumCrossVal() const;
    QGroupBox* gbGridFile() const;
    QPushButton* pbGridFile() const;
    QLabel* labGridX() const;
    QLabel* labGridX_Num() const;
    QLabel* labGridX_Imp() const;
    UpDownArrows* udGridX() const;
    QGroupBox* gbGridType() const;
    RadioGroup* rgGridType() const;
    QPushButton* pbHelpGridText() const;
    QLabel* Label1() const;

    // --- Control event handlers, in binding order ------------------------------------------
    void pbQuit_Pressed();
    void pbTest_Pressed();
    void pbTest_Opening();
    void cnvCX_Open_Instance(cnIsotropic& canvas);
    void cnvPosition_Open_Instance(cnIsotropic& canvas);
    bool cnvPosition_MouseDown(cnIsotropic& canvas, int64_t x, int64_t y);
    void cnvPosition_MouseUp(cnIsotropic& canvas, int64_t x, int64_t y);
    void labPosition_Opening();
    void udPosition_DownPressed();
    void udPosition_UpPressed();
    void labPosImperial_Opening();
    void rgBirdProfile_SelectionChanged(QRadioButton& chosen);
    void rgBirdProfile_Opening();
    void pbStart_Pressed();
    void pbEnd_Pressed();
    void udStart_DownPressed();
    void udStart_UpPressed();
    void pbEntire_Pressed();
    void udEnd_DownPressed();
    void udEnd_UpPressed();
    void udInterval_DownPressed();
    void udInterval_UpPressed();
    void tiDrawPosition_Action();
    void cbPaperSkin_ValueChanged();
    void pbPrintFile_Pressed();
    void udScale_DownPressed();
    void udScale_UpPressed();
    void udScale_Opening();
    void pbLifeSize_Pressed();
    void pbChangePrintPara_Pressed();
    void pbHelpPrintXS_Pressed();
    void pbDXF_Pressed();
    void slCAD_Detail_Instance_Opening(SliderNoChange& slider);
    void slCAD_Detail_Instance_ValueChanged(SliderNoChange& slider);
    void pbHelpDXF_Pressed();
    void pbPLY_Pressed();
    void pbPLY_Col_Pressed();
    void pbSTL_Pressed();
    void pbPLY_Tri_Pressed();
    void pbXYZ_Pressed();
    void udSkin_Opening();
    void udSkin_Click(UpDownLimited& arrows);
    void pbCmClose_Pressed();
    void pbHelpOverview_Pressed();
    void pbGridFile_Pressed();
    void udGridX_UpPressed();
    void udGridX_DownPressed();
    void pbHelpGridText_Pressed();

    // --- Menu and window operations ---------------------------------------------------------
    QMenu* HelpMenu() const;
    QAction* miAbout() const;
    // Registers this window's handler of the menu command "SampleSampleOne".
    void AddMenuHandlers(winMain* window);
    void Event_Opening();
    void Event_Resized();
    void Event_Resizing();
    bool _SampleSampleOne_Action();

    // --- Methods ---------------------------------------------------------------------------
    void SetUp_cnvCX();
    void SetUp_cnvPosition();
    void PositionDisplay();
    // Shows the grid step in millimetres and in inches.
    void showGridStep();
    void DrawBirdProfile();
    void DrawUpdate_cnCX();
    void PrinterSetHighestResolution();
    void ShowUserPrintParameters();
    // Prints every page of the selected station at index `which` into the running job, with the
    // skin-reduced outline (built beforehand) when withSkin.
    void PrintCrossSection(int64_t which, bool withSkin = false);
    void PrintFrogDebug();

    // --- 3-D exports (the export layer does the work) ---------------------------------------
    // The stations of the ring-based exports of a kind (point clouds or meshes) at the detail
    // slider's value; sets facetNumRequested.
    std::vector<int64_t> BulkheadCreateLocationsXYZ(RingKind kind);
    // The ring point cloud of a kind from this window's sections; false when it failed (and
    // has been reported).
    bool FillRingPointCloud(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                            RingKind kind);
    // The mesh roads of the "DXF Mesh" and "PLY Mesh" buttons: the closed hull mesh as a DXF
    // file (faces on the layer "KAYAK") or a PLY file with vertex normals on the Desktop.
    void DFX_Pressed();
    void PLY_TrianglePressed();
    // The "DXF Mesh" button's road with Option: the open mesh of the station object's rings (kept
    // in aP3D_Right) as the Desktop file "…_Orig.dxf".
    void DFX_PressedOrig();
    // One station's right-half section as a ring of 3-D points (x, station, y).
    Point3D_Aray CreateDXF_apt3D(int64_t station, const PolylineG& section);
    // Methods that no control calls. The 3DFACE text of theDXF's stations: a fan at the bow
    // (also written alone as the Desktop file "…BowFan.dxf"), four-cornered faces between the
    // sections of apyRight, a fan at the stern; the empty text when apyRight does not hold one
    // section per station or there are fewer than five stations.
    std::string KayakDXF_3DFace();
    // Writes the seventeen-point sample body as a DXF file of 48 triangles in the Desktop folder
    // "<YYMMDD_hhmm>VelmoraDXF_Folder", with a dump of its points in the folder "PelkExport".
    void CreateSampleDXF();
    // Nothing, always.
    std::optional<std::vector<Triangle3_ix>> TrianglesFromPoint3d();

    // --- Point clouds (the export layer does the work) ---------------------------------------
    // Computes the scattered cloud of the detail slider's value, after the patience notice, into
    // ap3D_PointCloudRandom; the cache takes only a finished cloud. False when it failed (and
    // has been reported), the cache then as it was.
    bool CalcRandomPointCloud();
    // The point-cloud writers, each with its tab-separated copy when shiftKeyDown is 2 (which
    // they set to 0); the path of the file written, nothing when none was.
    std::optional<std::string> XYZ_FileCreate(const std::vector<Point3D>& points);
    std::optional<std::string> PLY_FileCreate(const std::vector<Point3D>& points,
                                              const std::string& comment);
    std::optional<std::string> PLY_FileCreateColor(const std::vector<Point3D>& points,
                                                   const std::string& comment);
    // The region code 0 to 6 of a point, whose colour the colour PLY file gives it.
    int64_t DeckSideHullWhich(const Point3D& point);
    // The ring cloud of the point-cloud stations with the height of each ring's widest node.
    bool FillPointCloudColor(std::vector<PolylineG>& rings, std::vector<Point3D>& points,
                             std::vector<double>& values);
    // Random points along the sections of every millimetre station, written as an XYZ file.
    bool FillPointCloudMoire(std::vector<PolylineG>& sections, std::vector<Point3D>& points);

    // The timer that turns a run of resize events into one Resized once the size settles.
    QTimer* resizeSettleTimer() const { return resizeSettle_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    winMain();

    bool IsEventImplemented(const std::string& eventName) const;

    // Layout.
    void _Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void openControls();
    void applyTabOrder();

    // A control of the window by name and class.
    template <class C>
    C* control(const char* name) const;

    // Where a control lies: the window's content area or a group box, and the place of the
    // container's origin in the window (layout positions are window positions).
    struct Container {
        QWidget* widget;
        QPoint origin;
    };
    Container inWindow() const;
    Container inGroup(QGroupBox* group) const;
    // Places a control at its layout rectangle (window coordinates) in its container; controls
    // directly in the window also follow the window's edges as their locks say.
    void place(QWidget* control, const Container& in, QRect layout, int locks, int tab);

    // The grid text files of the three kinds; each reports its own failure.
    void FileXY_Pair();
    void FileX_GridY();
    void FileY_GridX();

    // The scattered cloud's parameters from the detail slider; unchanged when it cannot be read.
    void SliderDetailEffectsPtCloud(int64_t& rawSegments, double& minDistance, int64_t& step);
    // One press of a point-cloud button: the ring cloud, or with Option the scattered cloud,
    // written by the button's writer and announced once it is written.
    void exportPointCloud(const PointCloudButton& button);

    // Print group helpers: the print dialog (false when cancelled), and the scale step shown.
    bool askForPrintJob();
    void stepScale(int64_t direction);
    void showScale(int64_t length, int64_t step);

    // The design's "Length" (whole millimetres).
    static int64_t designLength();
    QWidget* content_ = nullptr;
    EdgeLocks locks_;
    QSize laidOutSize_;  // the content size the controls were last placed for
    QTimer* resizeSettle_ = nullptr;
    struct TabStop {
        QWidget* container;
        int tab;
        QWidget* control;
    };
    std::vector<TabStop> tabStops_;
};
