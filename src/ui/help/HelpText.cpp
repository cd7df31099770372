#include "ui/help/HelpText.h"

namespace Help {

// Topic 11 is plain text; every other topic is HTML. Keep "␃" and "␟" out of the contents.
const std::string_view HELP_TEXT = R"HELP(1␟Overview␟<h2>Overview</h2>
<p><i>PrintVelmorix</i> prints the cross-sections of a kayak designed with <i>Velmorix</i>. When the program opens you pick a design file saved by <i>Velmorix</i>; after that you decide exactly which cross-sections to print.</p>

<h3>Printed Paper Output</h3>
<p>Each chosen cross-section prints life-size, or scaled down, on as many sheets of paper as it needs. Cut out, the printouts are templates for the bulkheads (forms) of the boat.</p>

<h3>Ancillary Digital Output</h3>
<p>The design can also leave the program as files.</p>
<h4>Export 3D: CAD</h4>
<p>The hull is exported in file formats that 3-D CAD programs and 3-D printers read: point clouds and surface meshes.</p>
<h4>Grid Text Files</h4>
<p>Grid text files list points around each chosen cross-section, for viewing in spreadsheet programs.</p>␟503␟546␃
2␟Location Specifier␟<h2>Selecting Cross-Sections</h2>
<p>On the boat diagram a red line with a circle at each end marks the current location. Move it by clicking on the diagram, or with the up/down arrows beside <b>position</b>. Hold Shift for a large step, or Alt (or Ctrl) for the smallest one.</p>
<p>The <b>Start</b> button makes the current position the start of the span of cross-sections; the <b>End</b> button makes it the end.</p>
<p>Cross-sections are made at regular intervals within the span. How many there are depends on:</p>
<ul>
<li>the length of the span, from Start to End;</li>
<li>the interval between two neighbouring cross-sections.</li>
</ul>
<p>Start, End and Interval each have their own up/down arrows, so each can be set exactly.</p>␟640␟507␃
3␟Distance from bow of the location specifier.␟<p>The position is the distance of the location specifier from the bow, in millimetres. Change it with the up/down arrows or by clicking on the boat graphic; then press the <b>Start</b> or <b>End</b> button to make it the Start or the End of the span.</p>␟463␟204␃
4␟Start␟<p><b>Start</b> is the position of the first cross-section specified.</p>␟434␟200␃
5␟End␟<p><b>End</b> closes the span of cross-sections.</p>
<p>The first cross-section always lies at Start, and the next ones follow at each interval after it. When the interval does not divide the span evenly, the last cross-section is the last interval position before End: no cross-section ever lies beyond End.</p>
<p>For example, Start at 500 mm, End at 600 mm and an Interval of 30 mm give cross-sections at 500, 530, 560 and 590 mm.</p>
<p>The graphic always shows the current arrangement.</p>␟462␟409␃
6␟Interval␟The interval is the distance between the selected cross-sections.
For a cross-section <i>every 50 centimetres</i>, set the interval to 500 mm with its up/down arrows.␟340␟200␃
7␟Skin Thickness␟<h3>Why Bulkheads Are Commonly Cut Smaller Than the Final Shape</h3>
<p>Bulkheads are an inner frame: the strips or planks of the hull are laid over them. A bulkhead cut to the hull's true cross-section would make the finished boat larger by the thickness of the strips. So bulkheads are cut smaller than the true cross-sections by the strip thickness, here called the skin thickness. Once the hull is planked, it matches the design.</p>
<p>In short:</p>
<ul>
<li>the design describes the outside of the finished hull;</li>
<li>the strips or planking lie on the outside of the bulkheads;</li>
<li>each bulkhead is the design's cross-section reduced by the skin thickness.</li>
</ul>
<p>Set the skin thickness in millimetres with its up/down arrows. The reduced outline is drawn inside the cross-section, and ticking <b>Skin</b> prints it too.</p>␟640␟448␃
8␟Grid Text Files␟A cross-section can be described by points on its curve, each point given by an X and a Y value. There are three kinds of grid text file:
<ul>
<li><b>XY Pairs</b>: points all around the outline of the cross-section;</li>
<li><b>X on Y Grid</b>: equally spaced Y values, with the X of the outline at each of them;</li>
<li><b>Y on X Grid</b>: equally spaced X values, with the Y of the outline at each of them.</li>
</ul>
<p>Grid text files are <i>tab-delimited text</i>: spreadsheet programs open them, or take their contents by pasting. Values are in centimetres, and the grid size sets the spacing of the equally spaced values. You choose where each file is saved.</p>␟470␟426␃
9␟CAD 3-D␟<h2>Exporting to CAD</h2>
<p>The hull can be exported for 3-D CAD programs and for 3-D printing. There are six choices: XYZ, PLY, PLY Color, PLY Mesh, STL Mesh and DXF Mesh. The first three make point clouds; the last three make surface meshes of triangles. The files carry the extensions .ply, .xyz, .stl and .dxf and are saved on your Desktop.</p>
<p>Point-cloud exports take longer than mesh exports. The detail slider, from <i>Smaller, Less Detailed</i> to <i>Larger, More Detailed</i>, sets how densely the hull is sampled.</p>

<h3>Available Export Options</h3>

<h4>XYZ (Point Cloud)</h4>
<p>The simplest point cloud: one line per point, holding its X, Y and Z values.</p>
<p><b>Typical uses:</b></p>
<ul>
	<li>viewing the hull in a point-cloud viewer;</li>
	<li>rebuilding a surface in a CAD program that fits surfaces to points.</li>
</ul>
<p style="border: none; height: 1px; background-color: #ccc; margin: 40px 0;"></p>

<h4>PLY and PLY Color (Point Cloud)</h4>
<p>The Polygon File Format: a short header that names the elements, then the points. PLY Color also gives every point a colour: the hull below the waterline is blue, the deck is red on the port side and green on the starboard side.</p>
<p><b>Common uses:</b></p>
<ul>
	<li>checking the shape of the hull in a 3-D viewer;</li>
	<li>telling the underwater hull and the two sides of the deck apart at a glance.</li>
</ul>
<p style="border: none; height: 1px; background-color: #ccc; margin: 40px 0;"></p>

<h4>PLY (Triangular Mesh)</h4>
<p>A closed surface of triangles in the Polygon File Format, with end caps at bow and stern, ready for mesh editors and renderers.</p>
<p style="border: none; height: 1px; background-color: #ccc; margin: 40px 0;"></p>

<h4>STL (3-D Printing Standard)</h4>
<p>A closed triangle mesh in the format that 3-D printing software expects. Scale the model in your slicer to print a miniature of the boat.</p>
<p style="border: none; height: 1px; background-color: #ccc; margin: 40px 0;"></p>

<h4>DXF (Surface Mesh)</h4>
<p>A triangle mesh written as 3DFACE entities, the exchange format that AutoCAD introduced and that many other CAD programs read. Programs that build smooth surfaces (NURBS or Bézier patches) can fit them to the mesh.</p>
<p><b>Developer’s Note:</b></p>
<p>Holding Alt (or Ctrl) while choosing DXF Mesh takes an older, simpler road: an open mesh between the stations – without end caps – and no tab-separated copy.</p>
<p style="border: none; height: 1px; background-color: #ccc; margin: 40px 0;"></p>

<p><b>File Format Notes</b></p>
<p>All exports are ASCII text. Holding Shift while choosing an export also writes a tab-separated (.tsv) version, for spreadsheets.</p>

<p><b>Point-Cloud Display Options</b></p>
<p>By default the points of a cloud lie in rings at cross-sections. Holding Alt (or Ctrl) while choosing a point-cloud export scatters the points at random instead: the cloud looks smoother, but it may take several minutes to compute.</p>␟745␟762␃
10␟Print Cross-Section␟<p><b>Print Cross-Sections</b> prints each selected cross-section on paper. A cross-section larger than the paper is divided over several sheets; every sheet carries a description, its page label and a grid, so that the sheets can be joined into the whole template.</p>
<p>Tick <b>Skin</b> to print the outline reduced by the skin thickness inside the full outline. With <b>Scale</b> the cross-sections print smaller than life size, for a model for example.</p>
<p>The print dialog can also save the pages as a PDF file. A life-size PDF can later go to a printer or plotter that takes larger paper.</p>␟509␟355␃
11␟Position List␟These are the positions currently selected for printing, one or several.
They are shown as a simple comma-delimited list.␟318␟202␃
12␟Change Printer Parameters␟<p>The <b>Change Printer Parameters</b> button opens the dialog for the printer settings, such as the paper size.</p>
<p>Leave its <i>Scaling</i> option at the default of 100%. For a printout other than life size, half size for example, use the program's own <b>Scale</b> tool instead.</p>␟410␟296␃)HELP";

}  // namespace Help
