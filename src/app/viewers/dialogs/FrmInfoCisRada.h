#pragma once

class QString;
class QWidget;
class TKDatovaTrida;

// "Číselné řady druhu …": a window of its own settings holding the class's
// number-series frame, the given series located, shown modally. Without a
// stored geometry the window takes the frame's size.
void ZobrazCiselneRadyTridy(QWidget* vlastnik, const TKDatovaTrida& trida, const QString& kodRady);
