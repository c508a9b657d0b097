-- The chart of accounts of each accounting period: synthetic accounts
-- (TUROZS, three digits: class, group, account; type R balance sheet, V
-- profit and loss) and analytic accounts (TUROZA, the synthetic account, "-"
-- and three digits). Everybody reads it; top administrators keep it.

CREATE TABLE TUROZS (
    UCET_UROZS varchar(3) NOT NULL,
    IDI_UCOBD_UROZS integer NOT NULL REFERENCES TUCOBD (IDI_UCOBD),
    NAZEV_UROZS varchar(100) NOT NULL,
    TYP_RV_UROZS char(1) NOT NULL DEFAULT 'R' CHECK (TYP_RV_UROZS IN ('R', 'V')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_UCET_UROZS PRIMARY KEY (IDI_UCOBD_UROZS, UCET_UROZS)
);

CREATE TABLE TUROZA (
    UCET_UROZA varchar(7) NOT NULL CHECK (UCET_UROZA ~ '^[0-9]{3}-[0-9]{3}$'),
    IDI_UCOBD_UROZA integer NOT NULL,
    UCET_UROZS_UROZA varchar(3) NOT NULL,
    NAZEV_UROZA varchar(100) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_UCET_UROZA PRIMARY KEY (IDI_UCOBD_UROZA, UCET_UROZA),
    FOREIGN KEY (IDI_UCOBD_UROZA, UCET_UROZS_UROZA) REFERENCES TUROZS (IDI_UCOBD_UROZS, UCET_UROZS),
    CHECK (left(UCET_UROZA, 3) = UCET_UROZS_UROZA)
);
CREATE INDEX IDX_UCET_UROZA ON TUROZA (UCET_UROZA);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin()') FROM (VALUES ('turozs'), ('turoza')) AS x(t);
