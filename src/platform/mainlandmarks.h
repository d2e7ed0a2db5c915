#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

namespace Trainer {

// The family name of the face mainlandMarksFace() builds.
QString mainlandMarksFamily();

// Mainland text sets the full-width marks ，。、．；：！？ at the left of their cell, the stops
// and commas low; Taiwan text, as the Song stand-in's bitmaps have them, in its middle. This
// builds a TrueType face holding only these marks: the stand-in's own marks, their outlines
// where mainland text has them, each bitmap where its outline lies at that size, with the
// stand-in's widths and line metrics. Listed before the stand-in, it draws these marks and
// changes no width, line or baseline. Empty if the stand-in lacks what the face is made of.
QByteArray mainlandMarksFace(const QFont &standIn);

} // namespace Trainer
