#pragma once

#include <QRectF>

class QImage;
class QPainter;

// Where a picture of pw x ph goes on a surface of gw x gh: as large as fits, centred, its
// proportions kept (a small picture is enlarged).
QRectF FittedPictureRect(double pw, double ph, double gw, double gh);

// Draws the whole picture into that rectangle; nothing for a null picture.
void DrawPictureFitted(QPainter& painter, const QImage* picture, double gw, double gh);
