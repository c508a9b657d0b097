-- Návrh čísla nového objektu: číslo z řady podle masky období
-- (CISLO_Z_RADY), další číslo řady bez čerpání (NAVRH_CISLA_OBJCT), které
-- otázka na číslo nového kontaktu navrhne, a číselné řady organizací a
-- osob v každém účetním období větve.

-- The number of a series for a counter, by the period's mask.
CREATE OR REPLACE FUNCTION CISLO_Z_RADY(CisRada text, Obdobi integer, Citac integer) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    maska text;
    kod_obdobi text;
    delka integer;
BEGIN
    SELECT UMASK_CISLO_UCOBD, KOD_UCOBD, LN_NUM_CRADY_UCOBD INTO maska, kod_obdobi, delka
    FROM TUCOBD WHERE IDI_UCOBD = Obdobi;
    RETURN regexp_replace(regexp_replace(regexp_replace(coalesce(nullif(maska, ''), '%K-%R-%C'),
               '%K', replace(CisRada, '\', '\\'), 'i'),
               '%R', replace(kod_obdobi, '\', '\\'), 'i'),
               '%C', lpad(Citac::text, greatest(delka, length(Citac::text)), '0'), 'i');
END $$;

-- The number a series gives next, not drawn: what the question for a new
-- object's number proposes. Null for a series the period lacks. The period
-- is a bigint, as the client binds its integers.
CREATE OR REPLACE FUNCTION NAVRH_CISLA_OBJCT(CisRada text, Obdobi bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT CISLO_Z_RADY(CisRada, UCOBD_CRADY, POSLEDNI_CRADY + 1) FROM TCRADY
            WHERE KOD_CRADY = CisRada AND UCOBD_CRADY = Obdobi);
END $$;

-- The next number of a series. The row lock of the update makes concurrent
-- callers wait for each other, so no number is given twice; a rolled-back
-- caller gives its number back. Users need no right to change TCRADY,
-- only the right to create objects of the series' class.
CREATE OR REPLACE FUNCTION GENERUJ_CISLO_OBJCT(CisRada text, Obdobi integer) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    citac integer;
BEGIN
    SELECT TRIDA_CRADY INTO trida FROM TCRADY WHERE KOD_CRADY = CisRada AND UCOBD_CRADY = Obdobi;
    IF FOUND AND NOT Pravo_Uziv_Insert(trida) THEN
        CALL _lumra_sys.raise_exception('KDE', 3,
            format('Nemáte právo vytvářet objekty třídy "%s", číslo z řady %s nedostanete.', trida, CisRada), CisRada);
    END IF;
    UPDATE TCRADY SET POSLEDNI_CRADY = POSLEDNI_CRADY + 1
    WHERE KOD_CRADY = CisRada AND UCOBD_CRADY = Obdobi
    RETURNING POSLEDNI_CRADY INTO citac;
    IF NOT FOUND THEN
        CALL _lumra_sys.raise_exception('KDE', 5,
            format('Taková číselná řada v období "%s" neexistuje',
                   coalesce(Dej_Nazev_UcObd(Obdobi), Obdobi::text)), CisRada);
    END IF;
    RETURN CISLO_Z_RADY(CisRada, Obdobi, citac);
END $$;

INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY)
SELECT r.kod, o.IDI_UCOBD, r.trida, r.nazev
FROM TUCOBD o CROSS JOIN (VALUES ('ORG', 'OBSUOR', 'Organizace'), ('OS', 'OBSUOS', 'Osoby')) AS r(kod, trida, nazev)
ON CONFLICT DO NOTHING;
