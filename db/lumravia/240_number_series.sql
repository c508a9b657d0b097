-- Number series of objects (TCRADY): per accounting period, a series code
-- for one class of objects and the last number it gave. A number is built
-- by the period's mask: %K the series code, %R the period's code, %C the
-- counter with leading zeros to the period's counter length.

CREATE TABLE TCRADY (
    KOD_CRADY varchar(10) NOT NULL,
    UCOBD_CRADY integer NOT NULL,
    TRIDA_CRADY varchar(16) NOT NULL,
    NAZEV_CRADY varchar(60),
    POSLEDNI_CRADY integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_UCOBD_CRADY PRIMARY KEY (KOD_CRADY, UCOBD_CRADY),
    CONSTRAINT FK_UCOBD_CRADY FOREIGN KEY (UCOBD_CRADY) REFERENCES TUCOBD (IDI_UCOBD),
    CONSTRAINT CHK_POSLEDNI_CRADY CHECK (POSLEDNI_CRADY >= 0)
);
CREATE INDEX IDX_TRIDA_UCOBD_CRADY ON TCRADY (TRIDA_CRADY, UCOBD_CRADY);

-- The number of a series for a counter, by the period's mask.
CREATE FUNCTION CISLO_Z_RADY(CisRada text, Obdobi integer, Citac integer) RETURNS text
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
CREATE FUNCTION NAVRH_CISLA_OBJCT(CisRada text, Obdobi bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT CISLO_Z_RADY(CisRada, UCOBD_CRADY, POSLEDNI_CRADY + 1) FROM TCRADY
            WHERE KOD_CRADY = CisRada AND UCOBD_CRADY = Obdobi);
END $$;

-- The next number of a series. The row lock of the update makes concurrent
-- callers wait for each other, so no number is given twice; a rolled-back
-- caller gives its number back. Users need no right to change TCRADY,
-- only the right to create objects of the series' class.
CREATE FUNCTION GENERUJ_CISLO_OBJCT(CisRada text, Obdobi integer) RETURNS text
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
