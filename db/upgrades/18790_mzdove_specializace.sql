-- Mzdové specializace dokladů třemi znaky (ZAK, FUZ, FUP, SRZ, SRP, ODZ,
-- ODS, OSP, OZP, OUP) místo jednoho.

ALTER TABLE TDOKLI ALTER COLUMN MZD_SPEC_DOKLI TYPE varchar(4);

-- The one-letter entries go only while they are as shipped.
DELETE FROM TCISOB WHERE KOD_SMCIS_CISOB = 'MZD_SPEC_DOK'
    AND (KLIC_CISOB, NAZEV_CISOB) IN (('V', 'Výplata mezd'), ('Z', 'Zálohy na mzdy'), ('O', 'Odvody pojistného'));
UPDATE TSMCIS SET DEFAULT_KLIC_SMCIS = 'ZAK' WHERE KOD_SMCIS = 'MZD_SPEC_DOK' AND DEFAULT_KLIC_SMCIS = 'V';
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('MZD_SPEC_DOK', 'ZAK', 'Závazky k zaměstnancům', 1),
    ('MZD_SPEC_DOK', 'FUZ', 'Zúčtovací doklad zaměstnanců', 2),
    ('MZD_SPEC_DOK', 'FUP', 'Zúčtovací doklad podniku', 3),
    ('MZD_SPEC_DOK', 'SRZ', 'Srážky ze mzdy zaměstnanců', 4),
    ('MZD_SPEC_DOK', 'SRP', 'Srážky ze mzdy podniku', 5),
    ('MZD_SPEC_DOK', 'ODZ', 'Odvod zálohové daně', 6),
    ('MZD_SPEC_DOK', 'ODS', 'Odvod srážkové daně', 7),
    ('MZD_SPEC_DOK', 'OSP', 'Odvod sociálního pojištění', 8),
    ('MZD_SPEC_DOK', 'OZP', 'Odvod zdravotního pojištění', 9),
    ('MZD_SPEC_DOK', 'OUP', 'Odvod zákonného úrazového pojištění', 10)
    ON CONFLICT (KOD_SMCIS_CISOB, KLIC_CISOB) DO NOTHING;
