#pragma once

// Every kind of retained 2-D shape, for files that use several.
#include "platform/core/shapes/ArcShape.h"
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/FigureShape.h"
#include "platform/core/shapes/Group2D.h"
#include "platform/core/shapes/Object2D.h"
#include "platform/core/shapes/OvalShape.h"
#include "platform/core/shapes/PixmapShape.h"
#include "platform/core/shapes/RectShape.h"
#include "platform/core/shapes/RoundRectShape.h"
#include "platform/core/shapes/ShapeCast.h"
#include "platform/core/shapes/TextShape.h"
