#pragma once

#include <QIcon>
#include <QStyle>

// The style's standard icon of the image, made once for the style and the
// icon theme: Qt's styles read and decode the image's file at every call
// (a list that fills its rows' icons at each opening of its window).
QIcon IkonaStylu(const QStyle& styl, QStyle::StandardPixmap obrazek);
