-- Zda smí klient pracovat: prosté SQL, vložené do dotazu, který se ptá
-- (každé otevření prohlížeče), bez volání s vlastní cestou hledání; čtení
-- logické proměnné aplikace vázané na svou větev, ať má dotaz jakoukoli
-- cestu hledání. Tytéž odpovědi.

CREATE OR REPLACE FUNCTION GLINF_GetBoolean(Sekce text, Promenna text, Dflt boolean DEFAULT false) RETURNS boolean
LANGUAGE sql STABLE
RETURN coalesce(upper(btrim(nullif(btrim(GLINF_GetString(Sekce, Promenna)), ''))) IN ('TRUE', 'ANO'), Dflt);

CREATE OR REPLACE FUNCTION Klient_smi_pracovat(Interaktivni boolean, TxtDuv text DEFAULT NULL, Rezerva text DEFAULT NULL,
    Stanice text DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE
RETURN NOT GLINF_GetBoolean('LUMRAVIA', 'BLOKACE_KLIENTU', false) OR Je_Top_Admin();
