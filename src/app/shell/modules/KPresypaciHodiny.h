#pragma once

#include <QGuiApplication>

// The hourglass while a module window's command works, restored also on
// failure.
class TKPresypaciHodiny {
public:
    TKPresypaciHodiny() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TKPresypaciHodiny() { QGuiApplication::restoreOverrideCursor(); }
    TKPresypaciHodiny(const TKPresypaciHodiny&) = delete;
    TKPresypaciHodiny& operator=(const TKPresypaciHodiny&) = delete;
};
