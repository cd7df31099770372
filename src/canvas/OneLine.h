#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/shapes/Group2D.h"

// One line drawn on the canvas: its curve shapes, kept together in one group, with the colour,
// opacity and width it was drawn with, so that its style changes as a whole. The record adds
// no shape to its group and draws nothing; its user fills the group and shows it.
class OneLine {
  public:
    // Stores the style and gives the record a new, empty group.
    OneLine(int64_t opacity, Color colour, int64_t width);

    // A colour different from colo (in any byte, alpha included) becomes colo and the border
    // colour of every member of the group; fill colours stay. The same colour changes nothing.
    void ChangeColor(Color newColor);
    // A different opacity or width becomes opac or wth and the group's own border opacity or
    // width; the members are not visited.
    void ChangeOpacity(int64_t newOpacity);
    void ChangeWidth(int64_t newWidth);

    // The record as text: "colo:Color", "g2D_CrvShp:Group2D", one block of three lines per
    // curve shape of the group (or an empty line), "opac:Integer" and "wth:Integer"; lines end
    // in line feeds but the last. A member that is not a curve shape gives an empty text.
    std::string DebugProperties() const;

    // In declared order.
    Color colo;
    int64_t opac = 0;
    Group2DPtr g2D_CrvShp;
    int64_t wth = 0;

  private:
    std::string shapeBlocks() const;
};
