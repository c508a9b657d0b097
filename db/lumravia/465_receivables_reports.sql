-- The rows of the printed books of receivables and liabilities: the
-- documents not yet settled (pairing side M receivables, D liabilities)
-- with their partner, due date, amount left and the band of days past due
-- on the operating date. What the user may read of the documents.
CREATE VIEW VTISK_SALDO_DOKLADY WITH (security_invoker = true) AS
SELECT s.*,
       CASE WHEN s.DNU_PO_SPLATNOSTI <= 0 THEN 1 WHEN s.DNU_PO_SPLATNOSTI <= 30 THEN 2
            WHEN s.DNU_PO_SPLATNOSTI <= 60 THEN 3 WHEN s.DNU_PO_SPLATNOSTI <= 90 THEN 4
            WHEN s.DNU_PO_SPLATNOSTI <= 180 THEN 5 ELSE 6 END AS PASMO,
       CASE WHEN s.DNU_PO_SPLATNOSTI <= 0 THEN 'do splatnosti' WHEN s.DNU_PO_SPLATNOSTI <= 30 THEN '1 - 30 dnů'
            WHEN s.DNU_PO_SPLATNOSTI <= 60 THEN '31 - 60 dnů' WHEN s.DNU_PO_SPLATNOSTI <= 90 THEN '61 - 90 dnů'
            WHEN s.DNU_PO_SPLATNOSTI <= 180 THEN '91 - 180 dnů' ELSE 'nad 180 dnů' END AS NAZEV_PASMA
FROM (SELECT o.ID_OBJCT, d.STRANA_PAROV_DOKLA AS STRANA, o.CISLO_OBJCT, o.NAZEV_OBJCT,
             coalesce(a.NAZEV_OBJCT, '') AS PARTNER, o.DAT_VZNIK_OBJCT::date AS VYSTAVENO,
             p.DAT_SPLAT_PARDO::date AS SPLATNO, coalesce(p.CASTKA_POC_PARDO, 0) AS CASTKA,
             coalesce(p.CASTKA_AKT_PARDO, p.CASTKA_POC_PARDO, 0) AS ZBYVA,
             coalesce(Curr_Lumra_Date() - p.DAT_SPLAT_PARDO::date, 0) AS DNU_PO_SPLATNOSTI
      FROM TPARDO p
      JOIN TDOKLA d ON d.ID_DOKLA = p.ID_PARDO
      JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PARDO
      LEFT JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT
      WHERE NOT p.VYROVNAN_PARDO AND d.STRANA_PAROV_DOKLA IN ('M', 'D')) s;

CREATE VIEW VTISK_KNIHA_POHLEDAVEK WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'M' ORDER BY SPLATNO, CISLO_OBJCT;
CREATE VIEW VTISK_KNIHA_ZAVAZKU WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'D' ORDER BY SPLATNO, CISLO_OBJCT;

-- The bands summed: one row per band with receivables and liabilities.
CREATE VIEW VTISK_SALDO_PASMA WITH (security_invoker = true) AS
SELECT b.PASMO, b.NAZEV_PASMA,
       coalesce(sum(s.ZBYVA) FILTER (WHERE s.STRANA = 'M'), 0) AS POHLEDAVKY,
       coalesce(sum(s.ZBYVA) FILTER (WHERE s.STRANA = 'D'), 0) AS ZAVAZKY
FROM (VALUES (1, 'do splatnosti'), (2, '1 - 30 dnů'), (3, '31 - 60 dnů'), (4, '61 - 90 dnů'), (5, '91 - 180 dnů'),
             (6, 'nad 180 dnů')) AS b(PASMO, NAZEV_PASMA)
LEFT JOIN VTISK_SALDO_DOKLADY s ON s.PASMO = b.PASMO
GROUP BY b.PASMO, b.NAZEV_PASMA;

-- The documents of one side by band and due date, for the itemised prints.
CREATE VIEW VTISK_POH_PASMA_ROZP WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'M' ORDER BY PASMO, SPLATNO, CISLO_OBJCT;
CREATE VIEW VTISK_ZAV_PASMA_ROZP WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'D' ORDER BY PASMO, SPLATNO, CISLO_OBJCT;

-- The pairable documents with an amount left, with their pairing account
-- (else the account of their side), the currency, the amount left in the
-- national currency and the month they fall due: the expected payments
-- and the documents by account.
CREATE OR REPLACE VIEW VTISK_PAR_DOKL WITH (security_invoker = true) AS
SELECT s.ID_OBJCT, s.STRANA, CASE s.STRANA WHEN 'M' THEN 'pohledávka' ELSE 'závazek' END AS DRUH,
       s.CISLO_OBJCT, s.PARTNER, s.VYSTAVENO, s.SPLATNO, to_char(s.SPLATNO, 'YYYY/MM') AS MESIC, s.ZBYVA,
       coalesce(nullif(d.MENA_DOKLA, ''), Vlastni_Mena())::text AS MENA,
       coalesce(p.CASTKA_A_NM_PARDO, s.ZBYVA) AS ZBYVA_NM, u.UCET,
       CASE WHEN u.UCET = '' THEN 'Doklady bez párovacího účtu'
            ELSE concat_ws(' ', 'Účet', u.UCET, (SELECT a.NAZEV_UROZA FROM TUROZA a WHERE a.UCET_UROZA = u.UCET
                                                ORDER BY a.IDI_UCOBD_UROZA DESC LIMIT 1)) END AS SKUPINA_UCTU
FROM VTISK_SALDO_DOKLADY s
JOIN TDOKLA d ON d.ID_DOKLA = s.ID_OBJCT
JOIN TPARDO p ON p.ID_PARDO = s.ID_OBJCT
CROSS JOIN LATERAL (SELECT coalesce(nullif(p.UCET_PAROV_PARDO, ''),
                                    CASE s.STRANA WHEN 'M' THEN d.UCET_MD_DOKLA ELSE d.UCET_DAL_DOKLA END, '')::text AS UCET) u
WHERE s.ZBYVA <> 0
ORDER BY u.UCET, s.SPLATNO, s.CISLO_OBJCT;

-- The unsettled documents in a foreign currency revalued at the rate of
-- the working date: what is left at the document's own rate, at today's,
-- and the difference as a gain (+) or a loss (-). A currency without a
-- rate leaves the revaluation empty.
CREATE OR REPLACE VIEW VTISK_KURZ_ROZDILY_DOKL WITH (security_invoker = true) AS
SELECT v.*, round(v.ZBYVA * v.KURS_DNES, 2) AS PRECENENO,
       CASE v.STRANA WHEN 'M' THEN round(v.ZBYVA * v.KURS_DNES, 2) - v.ZBYVA_NM
                     ELSE v.ZBYVA_NM - round(v.ZBYVA * v.KURS_DNES, 2) END AS ROZDIL
FROM (SELECT p.ID_OBJCT, p.STRANA, p.DRUH, p.CISLO_OBJCT, p.PARTNER, p.SPLATNO, p.MENA, p.ZBYVA, p.ZBYVA_NM,
             (d.KURS_DOKLA / nullif(d.KURS_JEDN_DOKLA, 0))::numeric AS KURS_DOKLADU,
             (SELECT k.KURS_KURZY / k.JEDN_KURZY FROM TKURZY k
              WHERE k.MENA_KURZY = p.MENA AND k.DAT_KURZY <= Curr_Lumra_Date()
              ORDER BY k.DAT_KURZY DESC, k.ID_BANKY_KURZY IS NOT NULL LIMIT 1) AS KURS_DNES
      FROM VTISK_PAR_DOKL p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_OBJCT
      WHERE p.MENA <> Vlastni_Mena()) v
ORDER BY v.MENA, v.SPLATNO, v.CISLO_OBJCT;
