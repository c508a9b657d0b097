/*
 * Declares the read-only detail frame of a notice, which adds a second query and a reusable link
 * object to the base's TVAZBY row. NactiDetail fills the controls from that query and passes a
 * noticed link to ZobrazAvizovanou, which prepares FVazba for the button's slot.
 */
#pragma once

#include "app/viewers/links/FramVazbaDetail.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TKVazba;

// A notice (type 171, TVAAVI): its kind, whether it was opened and
// processed, the feedback asked for and the noticed link, which opens in
// its own window.
class TFrameVazbaDetailAVI : public TFrameVazbaDetail {
    Q_OBJECT
public:
    explicit TFrameVazbaDetailAVI(QWidget* parent = nullptr);
    ~TFrameVazbaDetailAVI() override;

    TKWQuery* QueAVI() const { return FQueAVI.get(); }
    QCheckBox* ChbPriOtevreni() const { return FPriOtevreni; }
    QCheckBox* ChbPriSchvaleni() const { return FPriSchvaleni; }
    QCheckBox* ChbPriOdmitnuti() const { return FPriOdmitnuti; }
    QGroupBox* GbAvizovanaVazba() const { return FAvizovana; }
    QLabel* LbObjA() const { return FLbObjA; }
    QLabel* LbObjB() const { return FLbObjB; }
    QLabel* LbTypVazby() const { return FLbTypVazby; }

    void NactiDetail(qint64 idVazby) override;
    void ZavriDetail() override;

private:
    void ZobrazAvizovanou(const QString& idVazby);
    void ImgVazbaClick();

    std::unique_ptr<TKWQuery> FQueAVI;
    // Declared after the query it reads, so it is destroyed before it.
    std::unique_ptr<TDataSource> FDsAVI;
    // Null until the first notice that points to a link; then the same object is set to each later
    // one.
    std::unique_ptr<TKVazba> FVazba;
    QCheckBox* FPriOtevreni = nullptr;
    QCheckBox* FPriSchvaleni = nullptr;
    QCheckBox* FPriOdmitnuti = nullptr;
    QGroupBox* FAvizovana = nullptr;
    QLabel* FLbObjA = nullptr;
    QLabel* FLbObjB = nullptr;
    QLabel* FLbTypVazby = nullptr;
    QPushButton* FImgVazba = nullptr;
};
