#pragma once

#include "app/groupware/FramRP_OBDM.h"

// The summary of an ordinary document: its file's type, place and size
// above the rows every document shows.
class TFrameRP_OBDMBE : public TFrameRP_OBDM {
    Q_OBJECT
public:
    explicit TFrameRP_OBDMBE(QWidget* parent = nullptr);
    ~TFrameRP_OBDMBE() override;

    static QString DejKodTridy() { return QStringLiteral("OBDMBE"); }

protected:
    void NactiAzobraz() override;
};
