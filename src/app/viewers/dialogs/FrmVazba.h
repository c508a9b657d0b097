#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class IFrameVazba;

// "Informace o propojení": the window around the link frame. Its caller
// shows a link in FrameVazba() (ZobrazVazbu), may hide parts of the frame
// and shows the window, mostly modally. The window's own menu gets
// "Data propojení detailně", the link's detailed data.
class TFormVazba : public TKForm {
    Q_OBJECT
public:
    // Raises ExceptLumravia when no link frame is registered.
    explicit TFormVazba(QWidget* owner);
    ~TFormVazba() override;

    IFrameVazba* FrameVazba() const { return FFrameVazba.get(); }
    // The reduced window of an address box: 310 high, only the link's
    // default addresses.
    void ZobrazVychoziAdresy(const QString& idVazby);
    // Null until the window was shown.
    QAction* ItemDataDetailne() const { return FDataDetailne; }

protected:
    void DoShow() override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;

private:
    std::unique_ptr<IFrameVazba> FFrameVazba;
    QAction* FDataDetailne = nullptr;
};
