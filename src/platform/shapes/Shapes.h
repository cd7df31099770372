#pragma once

// Every kind of retained 2-D shape, for files that use several.
#include "platform/shapes/ArcShape.h"
#include "platform/shapes/CurveShape.h"
#include "platform/shapes/FigureShape.h"
#include "platform/shapes/Group2D.h"
#include "platform/shapes/Object2D.h"
#include "platform/shapes/OvalShape.h"
#include "platform/shapes/PixmapShape.h"
#include "platform/shapes/RectShape.h"
#include "platform/shapes/RoundRectShape.h"
#include "platform/shapes/ShapeCast.h"
#include "platform/shapes/TextShape.h"
